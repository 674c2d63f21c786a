#pragma once

#include "patient/Patient.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Database files laid out by hand, byte by byte, from the tables of the file format, without the
// code under test, so that reading and writing can be checked against the layout itself.
namespace HandMadeFiles {

// Little-endian bytes appended by hand.
class Bytes {
public:
    Bytes& Int16(int Value);
    Bytes& Int32(std::int64_t Value);
    Bytes& Float32(float Value);
    Bytes& Text(std::string_view Characters);
    Bytes& Zeros(std::size_t Count);
    Bytes& Append(const std::vector<std::byte>& More);
    const std::vector<std::byte>& Data() const { return m_Data; }

private:
    Bytes& Trim(std::size_t Count);
    std::vector<std::byte> m_Data;
};

// The frequency-block fields in the order of the file.
extern const std::vector<std::string> FileOrderFields;
// The NOHL fields, present from version 4.
bool IsNohlField(std::string_view Field);

// A distinct value for every field and frequency index, so that a swapped field shows.
float FieldValue(std::size_t FileOrderIndex, int FrequencyIndex);

// The contents of one hand-made record; names and comments are the bytes of the file.
struct RecordContents {
    std::string Name = std::string("Hand-made patient").append(15, ' ');
    int Protected = -1;
    std::int32_t CheckNumber = 318;
    int DifficultyLevel = 2;
    int ShowStatus = -1;
    std::string Comments = "abc";
};

// A whole record, prefix included, with the fields of Version and FieldValue parameters.
std::vector<std::byte> Record(int Version, const RecordContents& Contents);

// A file of Version holding Records one after another from position 805, with the index
// entries (position, 560 + n) that the format prescribes.
std::vector<std::byte> File(int Version, const std::vector<RecordContents>& Records);

// The per-frequency value of Stem in Source, widened for comparison.
double ParameterOf(const Patient& Source, std::string_view Stem, std::int16_t FrequencyIndex);

// Sets every per-frequency parameter of Target to FieldValue.
void SetFieldValues(Patient& Target);

// A patient holding what the default RecordContents and FieldValue describe.
Patient HandMadePatient();

// Byte offsets of the front of a file, from the layout table.
inline constexpr std::size_t PatientCountOffset = 30;
inline constexpr std::size_t VersionOffset = 28;
inline constexpr std::size_t FirstRecordOffset = 804;
inline std::size_t EntryOffset(int Number) {
    return 36 + static_cast<std::size_t>(Number - 1) * 6;
}

// Reading and patching little-endian fields of a file image.
std::int32_t Int32At(const std::vector<std::byte>& Image, std::size_t Offset);
std::int16_t Int16At(const std::vector<std::byte>& Image, std::size_t Offset);
void PutInt16(std::vector<std::byte>& Image, std::size_t Offset, int Value);
void PutInt32(std::vector<std::byte>& Image, std::size_t Offset, std::int64_t Value);

} // namespace HandMadeFiles
