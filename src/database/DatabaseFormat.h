#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The layout of a patient database file: an 804-byte front part (header, settings and a
// 128-entry index) followed by the patient records. Little-endian, no gaps; positions stored in
// the file are 1-based byte positions.
namespace DatabaseFormat {

inline constexpr std::int16_t HeaderTag = static_cast<std::int16_t>(0xAA04);
inline constexpr std::int16_t SettingsTag = static_cast<std::int16_t>(0xAA00);
inline constexpr std::int16_t IndexTag = static_cast<std::int16_t>(0xAA02);
inline constexpr std::int16_t RecordTag = static_cast<std::int16_t>(0xAA03);
inline constexpr std::int32_t Magic = 0x943B;

inline constexpr std::size_t PrefixSize = 4;
inline constexpr std::size_t HeaderBodySize = 16;
inline constexpr std::size_t SettingsBodySize = 8;
inline constexpr std::size_t IndexEntrySize = 6;
inline constexpr std::int16_t IndexCapacity = 128;
inline constexpr std::size_t IndexBodySize = IndexCapacity * IndexEntrySize;

// The three positions and the settings a new file gets.
inline constexpr std::int32_t NewSettingsPosition = 21;
inline constexpr std::int32_t NewIndexPosition = 33;
inline constexpr std::int32_t NewFirstRecordPosition = 805;
inline constexpr std::int16_t NewReserved1 = 2;
inline constexpr std::int16_t NewReserved2 = 5;
inline constexpr std::int16_t CurrentVersion = 4;
inline constexpr std::int16_t OldestVersion = 1;
inline constexpr std::size_t EmptyFileSize = 804;

struct BlockPrefix {
    std::int16_t Tag;
    std::int16_t Length; // bytes of the block after the prefix; written, never checked
};

struct HeaderBlock {
    std::int32_t Magic;
    std::int32_t SettingsPosition;
    std::int32_t IndexPosition;
    std::int32_t FirstRecordPosition;
};

struct SettingsBlock {
    std::int16_t Reserved1; // carried unchanged, never interpreted
    std::int16_t Reserved2; // likewise
    std::int16_t Version;   // record layout: 4 now, 1 to 3 in older files
    std::int16_t PatientCount;
};

struct IndexEntry {
    std::int32_t RecordPosition;
    std::int16_t RecordLength; // negated while the patient is deleted
};

BlockPrefix DecodePrefix(std::span<const std::byte, PrefixSize> Bytes);
HeaderBlock DecodeHeader(std::span<const std::byte, HeaderBodySize> Bytes);
SettingsBlock DecodeSettings(std::span<const std::byte, SettingsBodySize> Bytes);
IndexEntry DecodeIndexEntry(std::span<const std::byte, IndexEntrySize> Bytes);
std::array<std::byte, SettingsBodySize> EncodeSettings(const SettingsBlock& Settings);
std::array<std::byte, IndexEntrySize> EncodeIndexEntry(const IndexEntry& Entry);

// The exact 804 bytes of a file without patients.
std::vector<std::byte> EmptyFile();

// The 0-based byte offset of a 1-based position, or nothing for a position below 1.
std::optional<std::int64_t> OffsetOf(std::int64_t Position);

// The 1-based position of entry Number (1 to 128) of the index at IndexPosition.
std::int64_t IndexEntryPosition(std::int32_t IndexPosition, std::int64_t Number);

} // namespace DatabaseFormat
