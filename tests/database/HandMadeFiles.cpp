/*
 * Builds database file images byte by byte from fixed layout values, without the reader or writer
 * under test, and supplies the values expected after reading. Bytes appends little-endian
 * integers, floats and raw text. Record lays out one patient record whose fields depend on the
 * version, and File wraps records in the header and the 128-entry index. FieldValue gives each
 * field and frequency a distinct number; Record writes it and SetFieldValues puts it into a
 * Patient, so HandMadePatient equals the default record. Int16At, Int32At and the Put helpers read
 * and patch images so that tests can damage them.
 */
#include "HandMadeFiles.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace HandMadeFiles {

// The low half of the 32-bit little-endian form.
Bytes& Bytes::Int16(int Value) {
    // For example, 0xAA03 first appends 03 AA 00 00, and Trim(2) drops the two high bytes. A
    // negative value such as -1 keeps FF FF.
    return Int32(Value).Trim(2);
}

Bytes& Bytes::Int32(std::int64_t Value) {
    // The cast wraps, so -561 is written as the two's-complement bytes CF FD FF FF, and bits above
    // 32 are lost.
    const auto bits = static_cast<std::uint32_t>(Value);
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first: 805 (0x325) becomes 25 03 00 00.
        m_Data.push_back(static_cast<std::byte>((bits >> (8 * i)) & 0xFF));
    }
    return *this;
}

Bytes& Bytes::Float32(float Value) {
    // Writes the float's IEEE bit pattern as a little-endian 32-bit integer.
    return Int32(std::bit_cast<std::uint32_t>(Value));
}

Bytes& Bytes::Text(std::string_view Characters) {
    // Writes one byte per char with no length prefix and no terminator, so callers write any
    // length word themselves.
    for (const char c : Characters) {
        m_Data.push_back(static_cast<std::byte>(c));
    }
    return *this;
}

Bytes& Bytes::Zeros(std::size_t Count) {
    m_Data.insert(m_Data.end(), Count, std::byte{0});
    return *this;
}

Bytes& Bytes::Append(const std::vector<std::byte>& More) {
    m_Data.insert(m_Data.end(), More.begin(), More.end());
    return *this;
}

Bytes& Bytes::Trim(std::size_t Count) {
    // Count must not exceed the size. Int16 calls this only after four bytes were just added.
    m_Data.resize(m_Data.size() - Count);
    return *this;
}

// There are 30 names; four end in NOHL and two in Slope. Per frequency, version 4 writes 28 Int16
// and 2 Float32, 64 bytes, which gives 512 bytes over eight frequencies.
const std::vector<std::string> FileOrderFields{
    "RabsThreshSignal", "LabsThreshSignal", "RrelThreshMasker",   "LrelThreshMasker",
    "ReffMasker",       "LeffMasker",       "RfnWidth",           "LfnWidth",
    "RupDownDiff",      "LupDownDiff",      "RrelCentMaskThresh", "LrelCentMaskThresh",
    "RcentMaskSlope",   "LcentMaskSlope",   "RearphoneToR",       "LearphoneToL",
    "RearphoneToL",     "LearphoneToR",     "RinsertToR",         "LinsertToL",
    "RinsertToL",       "LinsertToR",       "RboneToR",           "LboneToL",
    "RboneToL",         "LboneToR",         "RearphoneNOHL",      "LearphoneNOHL",
    "RboneNOHL",        "LboneNOHL",
};

bool IsNohlField(std::string_view Field) {
    return Field.ends_with("NOHL");
}

namespace {

bool IsSlope(std::string_view Field) {
    return Field.ends_with("Slope");
}

} // namespace

float FieldValue(std::size_t FileOrderIndex, int FrequencyIndex) {
    if (IsSlope(FileOrderFields[FileOrderIndex])) {
        // Slopes get fractions, so field 12 at frequency 0 gives 12.125. Every other field is a
        // whole number, such as field 1 at frequency 2 giving 100 + 6 - 40 = 66. The largest,
        // 2881, fits an Int16.
        return 0.125f * static_cast<float>(FrequencyIndex + 1) + static_cast<float>(FileOrderIndex);
    }
    return static_cast<float>(static_cast<int>(FileOrderIndex) * 100 + FrequencyIndex * 3 - 40);
}

std::vector<std::byte> Record(int Version, const RecordContents& Contents) {
    const auto n = static_cast<int>(Contents.Comments.size());
    Bytes record;
    // The length word is 556 + n for every version, even though versions 1 to 3 write a shorter
    // body.
    record.Int16(0xAA03).Int16(556 + n);
    // The name is written as raw bytes with no length; the default one is 32 characters.
    record.Text(Contents.Name).Int16(Contents.Protected).Int32(Contents.CheckNumber);
    record.Int16(Contents.DifficultyLevel).Int16(Contents.ShowStatus);
    if (Version >= 2) {
        // From version 2, a comment-length word and the comment bytes follow the fixed fields.
        // Version 1 has neither.
        record.Int16(n).Text(Contents.Comments);
    }
    for (int frequency = 0; frequency < 8; ++frequency) {
        for (std::size_t field = 0; field < FileOrderFields.size(); ++field) {
            const std::string& name = FileOrderFields[field];
            // Versions below 4 omit the NOHL fields: 26 fields at 56 bytes each, times eight
            // frequencies, give the 448 bytes of per-frequency data.
            if (IsNohlField(name) && Version < 4) {
                continue;
            }
            const float value = FieldValue(field, frequency);
            if (IsSlope(name)) {
                record.Float32(value);
            } else {
                // Non-slope values are whole numbers, so the int cast loses nothing.
                record.Int16(static_cast<int>(value));
            }
        }
    }
    return record.Data();
}

std::vector<std::byte> File(int Version, const std::vector<RecordContents>& Records) {
    Bytes file;
    // Each tag is followed by the byte count of what comes after it: 16 for four Int32 and 8 for
    // four Int16. The header ends at offset 32, which puts Version at 28 and the patient count at
    // 30.
    file.Int16(0xAA04).Int16(16).Int32(0x943B).Int32(21).Int32(33).Int32(805);
    file.Int16(0xAA00).Int16(8).Int16(2).Int16(5).Int16(Version).Int16(
        static_cast<int>(Records.size()));
    // 768 is 128 index entries of six bytes each, filling offsets 36 to 803.
    file.Int16(0xAA02).Int16(768);
    std::vector<std::byte> records;
    // Positions are one-based, so 805 is image offset 804, the first byte after the index.
    std::int64_t position = 805;
    for (const RecordContents& contents : Records) {
        // A version-4 record is 4 + 556 + n = 560 + n bytes, so its extent fits exactly. Older
        // records are shorter and are zero-padded: version 1 with "abc" is 494 bytes, padded to
        // 563.
        const std::int64_t reserved = 560 + static_cast<std::int64_t>(contents.Comments.size());
        file.Int32(position).Int16(static_cast<int>(reserved));
        std::vector<std::byte> record = Record(Version, contents);
        record.resize(static_cast<std::size_t>(reserved)); // the gap behind an old-layout record
        records.insert(records.end(), record.begin(), record.end());
        position += reserved;
    }
    // Unused entries are zeros. The subtraction requires at most 128 records.
    file.Zeros((128 - Records.size()) * 6);
    return file.Append(records).Data();
}

// ORVIK_PATIENT_PARAMETERS expands one test per parameter that compares Stem with the name and
// calls its getter. The names in FileOrderFields must therefore match the macro's names. A stem
// that matches none throws.
double ParameterOf(const Patient& Source, std::string_view Stem, std::int16_t FrequencyIndex) {
#define ORVIK_PARAMETER_BY_NAME(Name, Type, Default, Suffix)                                       \
    if (Stem == #Name) {                                                                           \
        return Source.Get##Name(FrequencyIndex);                                                   \
    }
    ORVIK_PATIENT_PARAMETERS(ORVIK_PARAMETER_BY_NAME)
#undef ORVIK_PARAMETER_BY_NAME
    throw std::invalid_argument("no parameter " + std::string(Stem));
}

void SetFieldValues(Patient& Target) {
    for (std::int16_t frequency = 0; frequency < 8; ++frequency) {
#define ORVIK_SET_FIELD_VALUE(Name, Type, Default, Suffix)                                         \
    {                                                                                              \
        const auto field = static_cast<std::size_t>(                                               \
            std::find(FileOrderFields.begin(), FileOrderFields.end(), #Name) -                     \
            FileOrderFields.begin());                                                              \
        Target.Set##Name(frequency, static_cast<Type>(FieldValue(field, frequency)));              \
    }
        // Each parameter looks up its own index in FileOrderFields by name and casts FieldValue to
        // its declared Type. This keeps Record and the patient in the same field order.
        ORVIK_PATIENT_PARAMETERS(ORVIK_SET_FIELD_VALUE)
#undef ORVIK_SET_FIELD_VALUE
    }
}

std::int32_t Int32At(const std::vector<std::byte>& Image, std::size_t Offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Image.at throws std::out_of_range past the end of the image instead of reading beyond
        // it.
        value |= std::to_integer<std::uint32_t>(Image.at(Offset + i)) << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

std::int16_t Int16At(const std::vector<std::byte>& Image, std::size_t Offset) {
    const auto low = std::to_integer<std::uint16_t>(Image.at(Offset));
    const auto high = std::to_integer<std::uint16_t>(Image.at(Offset + 1));
    // The bytes CF FD read back as 0xFDCF, that is -561.
    return static_cast<std::int16_t>(low | (high << 8));
}

void PutInt16(std::vector<std::byte>& Image, std::size_t Offset, int Value) {
    const auto bits = static_cast<std::uint16_t>(Value);
    Image.at(Offset) = static_cast<std::byte>(bits & 0xFF);
    Image.at(Offset + 1) = static_cast<std::byte>(bits >> 8);
}

void PutInt32(std::vector<std::byte>& Image, std::size_t Offset, std::int64_t Value) {
    const auto bits = static_cast<std::uint32_t>(Value);
    // Low half first, matching the byte order of Bytes::Int32.
    PutInt16(Image, Offset, static_cast<int>(bits & 0xFFFF));
    PutInt16(Image, Offset + 2, static_cast<int>(bits >> 16));
}

Patient HandMadePatient() {
    // The defaults of RecordContents drive every value. Protected and ShowStatus of -1 become true
    // through != 0.
    const RecordContents contents;
    Patient patient;
    patient.SetPatientName(contents.Name);
    patient.SetProtected(contents.Protected != 0);
    patient.SetCheckNumberDirect(contents.CheckNumber);
    patient.SetDifficultyLevel(static_cast<std::int16_t>(contents.DifficultyLevel));
    patient.SetShowStatus(contents.ShowStatus != 0);
    patient.SetComments(contents.Comments);
    SetFieldValues(patient);
    return patient;
}

} // namespace HandMadeFiles
