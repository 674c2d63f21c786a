/*
 * Converts the database blocks between bytes and structs, field by field in file order through the
 * LittleEndian reader and writer. It also builds the bytes of an empty file and maps 1-based
 * positions to 0-based offsets. Decoders take spans of exact extent, so they need no length
 * checks. Encoders copy the writer's output into arrays of the block's size.
 */
#include "database/DatabaseFormat.h"

#include "database/LittleEndian.h"

#include <algorithm>

namespace DatabaseFormat {
namespace {

template <std::size_t Size>
std::array<std::byte, Size> ToArray(const std::vector<std::byte>& Bytes) {
    std::array<std::byte, Size> result{};
    // The settings writer emits four int16 values, 8 bytes, and the entry writer an int32 and an
    // int16, 6 bytes: exactly Size in each case.
    std::copy_n(Bytes.begin(), Size, result.begin());
    return result;
}

} // namespace

BlockPrefix DecodePrefix(std::span<const std::byte, PrefixSize> Bytes) {
    LittleEndian::Reader reader(Bytes);
    // The tag is read before the length, which is their order in the file.
    const std::int16_t tag = reader.Int16();
    return {tag, reader.Int16()};
}

HeaderBlock DecodeHeader(std::span<const std::byte, HeaderBodySize> Bytes) {
    LittleEndian::Reader reader(Bytes);
    HeaderBlock header{};
    header.Magic = reader.Int32();
    header.SettingsPosition = reader.Int32();
    header.IndexPosition = reader.Int32();
    header.FirstRecordPosition = reader.Int32();
    return header;
}

SettingsBlock DecodeSettings(std::span<const std::byte, SettingsBodySize> Bytes) {
    LittleEndian::Reader reader(Bytes);
    SettingsBlock settings{};
    settings.Reserved1 = reader.Int16();
    settings.Reserved2 = reader.Int16();
    settings.Version = reader.Int16();
    settings.PatientCount = reader.Int16();
    return settings;
}

IndexEntry DecodeIndexEntry(std::span<const std::byte, IndexEntrySize> Bytes) {
    LittleEndian::Reader reader(Bytes);
    const std::int32_t position = reader.Int32();
    return {position, reader.Int16()};
}

std::array<std::byte, SettingsBodySize> EncodeSettings(const SettingsBlock& Settings) {
    LittleEndian::Writer writer;
    writer.Int16(Settings.Reserved1)
        .Int16(Settings.Reserved2)
        .Int16(Settings.Version)
        .Int16(Settings.PatientCount);
    return ToArray<SettingsBodySize>(writer.Result());
}

std::array<std::byte, IndexEntrySize> EncodeIndexEntry(const IndexEntry& Entry) {
    LittleEndian::Writer writer;
    writer.Int32(Entry.RecordPosition).Int16(Entry.RecordLength);
    return ToArray<IndexEntrySize>(writer.Result());
}

std::vector<std::byte> EmptyFile() {
    LittleEndian::Writer writer;
    // Each prefix holds its body size, and the blocks follow with no gaps. Header 4 + 16 ends at
    // 20, so settings begin at 21. Settings 4 + 8 end at 32, so the index begins at 33. Index 4 +
    // 768 ends at 804, so records begin at 805.
    writer.Int16(HeaderTag).Int16(static_cast<std::int16_t>(HeaderBodySize));
    writer.Int32(Magic)
        .Int32(NewSettingsPosition)
        .Int32(NewIndexPosition)
        .Int32(NewFirstRecordPosition);
    writer.Int16(SettingsTag).Int16(static_cast<std::int16_t>(SettingsBodySize));
    // The final 0 is the patient count of the empty file.
    writer.Int16(NewReserved1).Int16(NewReserved2).Int16(CurrentVersion).Int16(0);
    writer.Int16(IndexTag).Int16(static_cast<std::int16_t>(IndexBodySize));
    // All 128 entries are zero, and none is looked at while the count is 0.
    writer.Zeros(IndexBodySize);
    return std::move(writer).Result();
}

std::optional<std::int64_t> OffsetOf(std::int64_t Position) {
    if (Position < 1) {
        return std::nullopt;
    }
    // Example: position 1 is offset 0.
    return Position - 1;
}

std::int64_t IndexEntryPosition(std::int32_t IndexPosition, std::int64_t Number) {
    // Example: an index at 33 puts entry 1 at 37 and entry 128 at 37 + 127 × 6 = 799; that entry
    // ends at 804.
    return std::int64_t{IndexPosition} + static_cast<std::int64_t>(PrefixSize) +
           (Number - 1) * static_cast<std::int64_t>(IndexEntrySize);
}

} // namespace DatabaseFormat
