#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class Patient;

// One patient's record in a database file, in the layout of the file's version: the name,
// protection data, difficulty level, status-line flag, comments (from version 2) and eight
// frequency blocks (with the four NOHL fields from version 4). Its Length field always follows
// the version-4 formula, 556 + n for n comment characters.
namespace PatientRecord {

// The longest record the Int16 length fields can describe, its prefix included.
inline constexpr std::int32_t LargestRecordLength = 32767;

// 556 + the number of comment characters: the Length field of the patient's record.
std::int32_t GetRecordLength(const Patient& Source);

// The whole record, prefix included, for a file of Version.
std::vector<std::byte> Encode(const Patient& Source, std::int16_t Version);

// The eight frequency blocks alone, in the layout of Version.
std::vector<std::byte> EncodeFrequencyBlocks(const Patient& Source, std::int16_t Version);

// A record is read in two parts after its prefix: the fixed part (name to status-line flag, and
// the comment length where the version has one), then the rest (comments and frequency blocks).
std::size_t FixedPartSize(std::int16_t Version);
// The number of comment bytes the fixed part announces; 0 where there are none.
std::size_t CommentLength(std::span<const std::byte> FixedPart, std::int16_t Version);
std::size_t RestSize(std::int16_t Version, std::size_t CommentLength);

// Whether a record's fixed part agrees with the record length of its index entry (its magnitude,
// prefix included): where the version stores a comment length, it is 0 or more and gives that
// length by the version-4 formula; and the bytes of the version's layout fit in the length.
bool AgreesWithRecordLength(std::span<const std::byte> FixedPart, std::int16_t Version,
                            std::int32_t RecordLength);

// Puts the fixed part and the rest into Target. Fields the version lacks (the NOHL values before
// version 4) keep their values; comments absent from the version are emptied.
void Decode(std::span<const std::byte> FixedPart, std::span<const std::byte> Rest,
            std::int16_t Version, Patient& Target);

} // namespace PatientRecord
