/*
 * Converts audiograms to and from JSON with nlohmann::json. Writing builds one object per point,
 * with a null masking for unmasked points, and wraps the section in a document that carries the
 * format name and version. ReadDocument parses without exceptions, checks the format and version,
 * and hands the section to FromJson. FromJson checks every point member by member through Member,
 * Integer and Word. The first problem found goes to Damaged, which throws a FileFormatError naming
 * where it was, so a file is refused whole and never returns a partial audiogram.
 */
#include "audiogram/AudiogramJson.h"

#include "audiogram/AudiogramNames.h"
#include "audiogram/FileFormatError.h"

#include <limits>

namespace AudiogramJson {

namespace {

using nlohmann::json;

constexpr char FormatName[] = "orvik-audiogram";
// What the dials can show.
constexpr int LowestLevel = -10;
// These bounds are enforced on reading: a file level of 125 or a frequency of 125 makes the file
// damaged.
constexpr int HighestLevel = 120;
constexpr int LowestFrequency = 250;
constexpr int HighestFrequency = 12000;

// Never returns, so callers may dereference or use a value straight after the check that calls it.
[[noreturn]] void Damaged(const std::string& Detail) {
    throw FileFormatError("The file is damaged and cannot be read: " + Detail + ".");
}

// The member Name of Object; Damaged when it is missing.
const json& Member(const json& Object, const char* Name, const std::string& Where) {
    const auto found = Object.find(Name);
    if (found == Object.end()) {
        Damaged(Where + " has no \"" + Name + "\"");
    }
    return *found;
}

// The value must be a JSON integer, so 1000.0 or "1000" are refused. It is range-checked as long
// long before being narrowed to int16, so an out-of-range number cannot wrap into range.
std::int16_t Integer(const json& Object, const char* Name, int Lowest, int Highest,
                     const std::string& Where) {
    const json& value = Member(Object, Name, Where);
    if (!value.is_number_integer() || value.get<long long>() < Lowest ||
        value.get<long long>() > Highest) {
        Damaged(Where + " has a \"" + Name + "\" that is not a whole number from " +
                std::to_string(Lowest) + " to " + std::to_string(Highest));
    }
    return static_cast<std::int16_t>(value.get<long long>());
}

std::string Word(const json& Object, const char* Name, const std::string& Where) {
    const json& value = Member(Object, Name, Where);
    if (!value.is_string()) {
        Damaged(Where + " has a \"" + Name + "\" that is not a word");
    }
    return value.get<std::string>();
}

::Ear EarIn(const json& Object, const std::string& Where) {
    const auto ear = AudiogramNames::EarNamed(Word(Object, "ear", Where));
    if (!ear) {
        Damaged(Where + " has an \"ear\" other than \"left\" or \"right\"");
    }
    return *ear;
}

Expected::Transducer TransducerOf(const json& Object, const std::string& Where) {
    const auto transducer = AudiogramNames::TransducerNamed(Word(Object, "transducer", Where));
    if (!transducer) {
        Damaged(Where + " has a \"transducer\" other than \"earphone\", \"insert\" or \"bone\"");
    }
    return *transducer;
}

void CheckObject(const json& Value, const std::string& What) {
    if (!Value.is_object()) {
        Damaged(What + " is not an object");
    }
}

json PointJson(const AudiogramPoint& Point) {
    json masking = nullptr;
    if (Point.Masking) {
        masking = {{"level", Point.Masking->Level},
                   {"transducer", AudiogramNames::Transducer(Point.Masking->Transducer)},
                   {"ear", EarName(Point.Masking->Ear)}};
    }
    return {{"ear", EarName(Point.Ear)},
            {"transducer", AudiogramNames::Transducer(Point.Transducer)},
            {"frequency", Point.Frequency},
            {"level", Point.Level},
            {"response", Point.Responded},
            {"masking", masking}};
}

// Fields are checked in a fixed order and the first failure is the one reported. A null masking
// means unmasked, and a masking object is checked under the place name "the masking of point N".
AudiogramPoint PointFrom(const json& Value, const std::string& Where) {
    CheckObject(Value, Where);
    AudiogramPoint point;
    point.Ear = EarIn(Value, Where);
    point.Transducer = TransducerOf(Value, Where);
    point.Frequency = Integer(Value, "frequency", LowestFrequency, HighestFrequency, Where);
    point.Level = Integer(Value, "level", LowestLevel, HighestLevel, Where);
    const json& response = Member(Value, "response", Where);
    if (!response.is_boolean()) {
        Damaged(Where + " has a \"response\" that is neither true nor false");
    }
    point.Responded = response.get<bool>();
    const json& masking = Member(Value, "masking", Where);
    if (!masking.is_null()) {
        const std::string noise = "the masking of " + Where;
        CheckObject(masking, noise);
        point.Masking = NoiseMasking{Integer(masking, "level", LowestLevel, HighestLevel, noise),
                                     TransducerOf(masking, noise), EarIn(masking, noise)};
    }
    return point;
}

} // namespace

json ToJson(const TraineeAudiogram& Audiogram) {
    json points = json::array();
    for (const AudiogramPoint& point : Audiogram.Points()) {
        points.push_back(PointJson(point));
    }
    return {{"points", points}};
}

TraineeAudiogram FromJson(const json& Section) {
    CheckObject(Section, "the audiogram");
    const json& points = Member(Section, "points", "the audiogram");
    if (!points.is_array()) {
        Damaged("the audiogram's \"points\" are not a list");
    }
    std::vector<AudiogramPoint> read;
    // Points are named from 1 in messages, so points[0] is reported as "point 1".
    for (std::size_t i = 0; i < points.size(); ++i) {
        const AudiogramPoint point = PointFrom(points[i], "point " + std::to_string(i + 1));
        // Each new point is compared with all earlier ones; two points with the same ear,
        // conduction and frequency refuse the file, whatever their levels.
        for (const AudiogramPoint& earlier : read) {
            if (PlaceOf(earlier) == PlaceOf(point)) {
                Damaged("point " + std::to_string(i + 1) + " is a second point for one place");
            }
        }
        read.push_back(point);
    }
    return TraineeAudiogram(read);
}

std::string WriteDocument(const TraineeAudiogram& Audiogram) {
    const json document = {
        {"format", FormatName}, {"version", FormatVersion}, {"audiogram", ToJson(Audiogram)}};
    // Indented by two spaces and ended with a newline.
    return document.dump(2) + "\n";
}

TraineeAudiogram ReadDocument(std::string_view Text) {
    // With exceptions turned off, malformed or truncated input comes back as a discarded value
    // instead of throwing.
    const json document = json::parse(Text, nullptr, false);
    if (document.is_discarded()) {
        Damaged("it is not complete, well-formed JSON");
    }
    // The format is checked before the version, so a JSON file of some other kind is reported as
    // not an audiogram rather than as damaged.
    if (!document.is_object() || !document.contains("format") || document["format"] != FormatName) {
        throw FileFormatError("The file is not an Orvik audiogram.");
    }
    // The version must be a whole number from 1 up; any version up to FormatVersion is read, and a
    // higher one is refused with its own message.
    const int version =
        Integer(document, "version", 1, std::numeric_limits<std::int16_t>::max(), "the document");
    if (version > FormatVersion) {
        throw FileFormatError("The file was written by a newer version of Orvik (format version " +
                              std::to_string(version) + "); this version reads up to version " +
                              std::to_string(FormatVersion) + ".");
    }
    return FromJson(Member(document, "audiogram", "the document"));
}

} // namespace AudiogramJson
