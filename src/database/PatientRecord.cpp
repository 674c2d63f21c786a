/*
 * Turns a Patient into the byte layout of a database record for a given file version, and turns
 * those bytes back into a Patient. Writing and reading walk the same table of member-pointer
 * accessors, so both use one field order and one rule for which version includes which field.
 * Reading runs in steps. First the caller reads FixedPartSize bytes. CommentLength then reads the
 * comment count from those bytes, and RestSize gives how many bytes remain. AgreesWithRecordLength
 * checks the fixed part against the index entry, and Decode fills the Patient from both parts.
 */
#include "database/PatientRecord.h"

#include "database/DatabaseFormat.h"
#include "database/LittleEndian.h"
#include "base/Windows1252.h"
#include "patient/Patient.h"

#include <array>
#include <string>
#include <variant>

namespace PatientRecord {
namespace {

// Accessors of one per-frequency parameter.
struct Int16Field {
    // Each accessor takes the frequency index as its first argument.
    std::int16_t (Patient::*Get)(std::int16_t) const;
    void (Patient::*Set)(std::int16_t, std::int16_t);
};
struct FloatField {
    float (Patient::*Get)(std::int16_t) const;
    void (Patient::*Set)(std::int16_t, float);
};

struct FrequencyBlockField {
    std::variant<Int16Field, FloatField> Access;
    // A field is written and read only when the file version is at least FirstVersion. Skipped
    // fields take no bytes.
    std::int16_t FirstVersion = 1; // files of an older version leave the field out
};

constexpr std::int16_t NohlVersion = 4;

// The fields of a frequency block in the order of the file, which differs from the order of the
// patient's interface.
const std::array<FrequencyBlockField, 30> FrequencyBlockFields{{
    {Int16Field{&Patient::GetRabsThreshSignal, &Patient::SetRabsThreshSignal}},
    {Int16Field{&Patient::GetLabsThreshSignal, &Patient::SetLabsThreshSignal}},
    {Int16Field{&Patient::GetRrelThreshMasker, &Patient::SetRrelThreshMasker}},
    {Int16Field{&Patient::GetLrelThreshMasker, &Patient::SetLrelThreshMasker}},
    {Int16Field{&Patient::GetReffMasker, &Patient::SetReffMasker}},
    {Int16Field{&Patient::GetLeffMasker, &Patient::SetLeffMasker}},
    {Int16Field{&Patient::GetRfnWidth, &Patient::SetRfnWidth}},
    {Int16Field{&Patient::GetLfnWidth, &Patient::SetLfnWidth}},
    {Int16Field{&Patient::GetRupDownDiff, &Patient::SetRupDownDiff}},
    {Int16Field{&Patient::GetLupDownDiff, &Patient::SetLupDownDiff}},
    {Int16Field{&Patient::GetRrelCentMaskThresh, &Patient::SetRrelCentMaskThresh}},
    {Int16Field{&Patient::GetLrelCentMaskThresh, &Patient::SetLrelCentMaskThresh}},
    {FloatField{&Patient::GetRcentMaskSlope, &Patient::SetRcentMaskSlope}},
    {FloatField{&Patient::GetLcentMaskSlope, &Patient::SetLcentMaskSlope}},
    {Int16Field{&Patient::GetRearphoneToR, &Patient::SetRearphoneToR}},
    {Int16Field{&Patient::GetLearphoneToL, &Patient::SetLearphoneToL}},
    {Int16Field{&Patient::GetRearphoneToL, &Patient::SetRearphoneToL}},
    {Int16Field{&Patient::GetLearphoneToR, &Patient::SetLearphoneToR}},
    {Int16Field{&Patient::GetRinsertToR, &Patient::SetRinsertToR}},
    {Int16Field{&Patient::GetLinsertToL, &Patient::SetLinsertToL}},
    {Int16Field{&Patient::GetRinsertToL, &Patient::SetRinsertToL}},
    {Int16Field{&Patient::GetLinsertToR, &Patient::SetLinsertToR}},
    {Int16Field{&Patient::GetRboneToR, &Patient::SetRboneToR}},
    {Int16Field{&Patient::GetLboneToL, &Patient::SetLboneToL}},
    {Int16Field{&Patient::GetRboneToL, &Patient::SetRboneToL}},
    {Int16Field{&Patient::GetLboneToR, &Patient::SetLboneToR}},
    {Int16Field{&Patient::GetRearphoneNOHL, &Patient::SetRearphoneNOHL}, NohlVersion},
    {Int16Field{&Patient::GetLearphoneNOHL, &Patient::SetLearphoneNOHL}, NohlVersion},
    {Int16Field{&Patient::GetRboneNOHL, &Patient::SetRboneNOHL}, NohlVersion},
    {Int16Field{&Patient::GetLboneNOHL, &Patient::SetLboneNOHL}, NohlVersion},
}};

constexpr std::int16_t CommentsVersion = 2;
// The constant part of the record length. Comment bytes are added to it to give the Length field,
// as in GetRecordLength.
constexpr std::int32_t BodyLengthWithoutComments = 556;
// Name, protection flag (2), check number (4), difficulty level (2) and status-line flag (2), in
// the order Encode writes them.
constexpr std::size_t FixedFieldsSize = Patient::NameLength + 2 + 4 + 2 + 2;

bool HasComments(std::int16_t Version) {
    return Version >= CommentsVersion;
}

// Int16 fields take 2 bytes and Float32 fields take 4.
std::size_t FieldSize(const FrequencyBlockField& Field) {
    return std::holds_alternative<Int16Field>(Field.Access) ? 2 : 4;
}

// Before version 4 the table gives 24 Int16 fields and 2 floats, 24×2 + 2×4 = 56 bytes. From
// version 4 the four NOHL fields add 8 bytes, for 64.
std::size_t FrequencyBlockSize(std::int16_t Version) {
    std::size_t size = 0;
    for (const FrequencyBlockField& field : FrequencyBlockFields) {
        size += Version >= field.FirstVersion ? FieldSize(field) : 0;
    }
    return size;
}

// True is stored as -1. Decode reads any non-zero value back as true.
std::int16_t FlagValue(bool Flag) {
    return Flag ? -1 : 0;
}

void WriteFrequencyBlocks(LittleEndian::Writer& Writer, const Patient& Source,
                          std::int16_t Version) {
    // The outer loop runs over frequencies, so each frequency's fields lie next to each other as
    // one block, in table order.
    for (std::int16_t index = 0; index < modSim::GridSize; ++index) {
        for (const FrequencyBlockField& field : FrequencyBlockFields) {
            if (Version < field.FirstVersion) {
                continue;
            }
            if (const auto* int16 = std::get_if<Int16Field>(&field.Access)) {
                Writer.Int16((Source.*int16->Get)(index));
            } else {
                Writer.Float32((Source.*std::get<FloatField>(field.Access).Get)(index));
            }
        }
    }
}

// Reads in the same order WriteFrequencyBlocks writes. Fields the version lacks are not set, so
// the Patient keeps its earlier values for them.
void ReadFrequencyBlocks(LittleEndian::Reader& Reader, Patient& Target, std::int16_t Version) {
    for (std::int16_t index = 0; index < modSim::GridSize; ++index) {
        for (const FrequencyBlockField& field : FrequencyBlockFields) {
            if (Version < field.FirstVersion) {
                continue;
            }
            if (const auto* int16 = std::get_if<Int16Field>(&field.Access)) {
                (Target.*int16->Set)(index, Reader.Int16());
            } else {
                (Target.*std::get<FloatField>(field.Access).Set)(index, Reader.Float32());
            }
        }
    }
}

} // namespace

// Counts the comment bytes after conversion to Windows-1252, which are the bytes Encode writes,
// not the UTF-8 length.
std::int32_t GetRecordLength(const Patient& Source) {
    return BodyLengthWithoutComments +
           static_cast<std::int32_t>(Windows1252::FromUtf8(Source.GetComments()).size());
}

std::vector<std::byte> Encode(const Patient& Source, std::int16_t Version) {
    const std::string comments = Windows1252::FromUtf8(Source.GetComments());
    std::string name = Windows1252::FromUtf8(Source.GetPatientName());
    // resize pads a short name with spaces and cuts a long one, so the name always takes exactly
    // NameLength bytes.
    name.resize(Patient::NameLength, ' ');
    LittleEndian::Writer writer;
    writer.Int16(DatabaseFormat::RecordTag)
        .Int16(static_cast<std::int16_t>(GetRecordLength(Source)))
        .Bytes(name)
        .Int16(FlagValue(Source.GetProtected()))
        .Int32(Source.GetCheckNumber())
        .Int16(Source.GetDifficultyLevel())
        .Int16(FlagValue(Source.GetShowStatus()));
    // Only versions with comments store the length and the bytes. Older layouts leave the comments
    // out.
    if (HasComments(Version)) {
        writer.Int16(static_cast<std::int16_t>(comments.size())).Bytes(comments);
    }
    WriteFrequencyBlocks(writer, Source, Version);
    return std::move(writer).Result();
}

// Only the frequency blocks, with no tag, length or fixed fields.
std::vector<std::byte> EncodeFrequencyBlocks(const Patient& Source, std::int16_t Version) {
    LittleEndian::Writer writer;
    WriteFrequencyBlocks(writer, Source, Version);
    return std::move(writer).Result();
}

std::size_t FixedPartSize(std::int16_t Version) {
    return FixedFieldsSize + (HasComments(Version) ? 2 : 0);
}

// Reads the comment count stored right after the fixed fields. A negative stored value counts as
// 0.
std::size_t CommentLength(std::span<const std::byte> FixedPart, std::int16_t Version) {
    if (!HasComments(Version)) {
        return 0;
    }
    const std::int16_t length = LittleEndian::Reader(FixedPart.subspan(FixedFieldsSize)).Int16();
    return length > 0 ? static_cast<std::size_t>(length) : 0;
}

// Example for version 4 with 10 comment bytes: 10 + GridSize × 64.
std::size_t RestSize(std::int16_t Version, std::size_t CommentLength) {
    return CommentLength + modSim::GridSize * FrequencyBlockSize(Version);
}

// Example for version 2 or later with a stored comment length of 10: RecordLength must be exactly
// 556 + PrefixSize + 10. It must also hold prefix, fixed part, comments and blocks.
bool AgreesWithRecordLength(std::span<const std::byte> FixedPart, std::int16_t Version,
                            std::int32_t RecordLength) {
    std::size_t comments = 0;
    if (HasComments(Version)) {
        const std::int16_t stored =
            LittleEndian::Reader(FixedPart.subspan(FixedFieldsSize)).Int16();
        if (stored < 0 ||
            RecordLength != BodyLengthWithoutComments +
                                static_cast<std::int32_t>(DatabaseFormat::PrefixSize) + stored) {
            return false;
        }
        comments = static_cast<std::size_t>(stored);
    }
    const std::size_t written =
        DatabaseFormat::PrefixSize + FixedPartSize(Version) + RestSize(Version, comments);
    // The sign test comes before the cast, so a negative length is never turned into a huge
    // size_t.
    return RecordLength >= 0 && static_cast<std::size_t>(RecordLength) >= written;
}

// FixedPart must hold at least FixedPartSize(Version) bytes, and Rest at least RestSize for the
// announced comment length. Each reader reads in the order Encode wrote.
void Decode(std::span<const std::byte> FixedPart, std::span<const std::byte> Rest,
            std::int16_t Version, Patient& Target) {
    LittleEndian::Reader fixed(FixedPart);
    Target.SetPatientName(Windows1252::ToUtf8(fixed.Bytes(Patient::NameLength)));
    Target.SetProtected(fixed.Int16() != 0);
    Target.SetCheckNumberDirect(fixed.Int32());
    Target.SetDifficultyLevel(fixed.Int16());
    Target.SetShowStatus(fixed.Int16() != 0);

    LittleEndian::Reader rest(Rest);
    // Without comments in the version, CommentLength is 0 and the comments become empty.
    Target.SetComments(Windows1252::ToUtf8(rest.Bytes(CommentLength(FixedPart, Version))));
    ReadFrequencyBlocks(rest, Target, Version);
}

} // namespace PatientRecord
