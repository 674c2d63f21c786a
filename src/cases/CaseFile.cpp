// Case files: JSON read with every fault named, written in one canonical layout.
#include "cases/CaseFile.h"

#include "cases/CaseValues.h"
#include "cases/JsonMembers.h"

#include <nlohmann/json.hpp>

namespace Cases {

namespace {

using nlohmann::json;

constexpr const char* Format = "orvik-case";
// Written into every file and required on reading; any other version is refused.
constexpr int Version = 1;

[[noreturn]] void Fail(const std::string& Why) {
    throw CaseFileError(Why);
}

constexpr auto& Member = JsonMembers::Member<CaseFileError>;

std::string Text(const json& Object, const char* Key, const std::string& Where) {
    const json& value = Member(Object, Key, Where);
    // A number or null where text is wanted fails and names the key.
    if (!value.is_string()) {
        Fail(Where + ": \"" + Key + "\" must be a text");
    }
    return value.get<std::string>();
}

CaseValues::WholeNumber WholeNumberOf(const json& Value) {
    // A float such as 5.0 is not an integer and gives empty, and so does text; CaseValues then
    // words the fault.
    return Value.is_number_integer() ? CaseValues::WholeNumber(Value.get<long long>())
                                     : std::nullopt;
}

Threshold ThresholdOf(const json& Value, const std::string& Where) {
    // Only the exact no-response text is accepted; any other string reaches Level as an empty
    // number.
    if (Value.is_string() && Value.get<std::string>() == CaseValues::NoResponseText) {
        return Threshold::NoResponse();
    }
    return CaseValues::Level(WholeNumberOf(Value), Where);
}

const json& EightValues(const json& Ear, const char* Key, const std::string& Where) {
    const json& values = Member(Ear, Key, Where);
    // Exactly eight entries, one for each grid frequency in order: seven or nine both fail.
    if (!values.is_array() || values.size() != modSim::GridSize) {
        Fail(Where + ": \"" + Key + "\" must hold eight thresholds, 250 to 8000 Hz");
    }
    return values;
}

EarTarget ReadEar(const json& Ear, const std::string& Where) {
    if (!Ear.is_object()) {
        Fail(Where + " must be an object");
    }
    EarTarget target;
    const json& air = EightValues(Ear, "air", Where);
    for (std::size_t k = 0; k < modSim::GridSize; ++k) {
        target.Air[k] = ThresholdOf(air[k], Where + " air");
    }
    // An absent or null "bone" leaves all bone as air; a null entry inside the array does so for
    // that frequency only.
    if (Ear.contains("bone") && !Ear["bone"].is_null()) {
        const json& bone = EightValues(Ear, "bone", Where);
        for (std::size_t k = 0; k < modSim::GridSize; ++k) {
            if (!bone[k].is_null()) {
                target.Bone[k] = ThresholdOf(bone[k], Where + " bone");
            }
        }
    }
    // A "non_organic" that is present but not an integer reaches CaseValues as an empty number.
    if (Ear.contains("non_organic")) {
        target.NonOrganic = CaseValues::NonOrganic(WholeNumberOf(Ear["non_organic"]), Where);
    }
    return target;
}

Case ReadCaseObject(const json& Object, const std::string& Where) {
    if (!Object.is_object()) {
        Fail(Where + " must be an object");
    }
    // A missing "format" compares as the empty text and so is refused.
    if (Object.value("format", "") != Format) {
        Fail(Where + " is not an Orvik case (\"format\": \"orvik-case\")");
    }
    const json& version = Member(Object, "version", Where);
    // Checked before any other member, so a file of another version is reported as such and not by
    // its first unexpected member.
    if (!version.is_number_integer() || version.get<long long>() != Version) {
        Fail(Where + " is a case of another version; this program reads version 1");
    }
    Case read;
    read.Name = CaseValues::Name(Text(Object, "name", Where), Where);
    read.Kind = CaseValues::ProfileOf(Text(Object, "profile", Where), Where);
    read.Wanted.Responses = CaseValues::DifficultyOf(Text(Object, "difficulty", Where), Where);
    read.Seed = CaseValues::Seed(WholeNumberOf(Member(Object, "seed", Where)), Where);
    read.History = Text(Object, "history", Where);
    read.Teaches = Text(Object, "teaches", Where);
    read.Wanted.Of(Ear::Left) = ReadEar(Member(Object, "left", Where), Where + ", left");
    read.Wanted.Of(Ear::Right) = ReadEar(Member(Object, "right", Where), Where + ", right");
    return read;
}

json Parse(const std::string& Text) {
    try {
        return json::parse(Text);
    } catch (const json::parse_error& error) {
        // Fail throws, so no value has to be returned after the catch.
        Fail(std::string("not JSON: ") + error.what());
    }
}

json ThresholdJson(const Threshold& Level) {
    return Level.Level ? json(*Level.Level) : json(CaseValues::NoResponseText);
}

json EarJson(const EarTarget& Ear) {
    json air = json::array();
    json bone = json::array();
    bool anyBone = false;
    for (std::size_t k = 0; k < modSim::GridSize; ++k) {
        air.push_back(ThresholdJson(Ear.Air[k]));
        // Null keeps each bone entry at its frequency's position, so the indices survive a round
        // trip.
        bone.push_back(Ear.Bone[k] ? ThresholdJson(*Ear.Bone[k]) : json(nullptr));
        anyBone = anyBone || Ear.Bone[k].has_value();
    }
    json ear = json::object();
    ear["air"] = air;
    // With no bone given at all, "bone" is left out; reading it back again gives an empty Bone
    // everywhere.
    if (anyBone) {
        ear["bone"] = bone;
    }
    // Zero is left out, and reading it back again gives the default 0.
    if (Ear.NonOrganic != 0) {
        ear["non_organic"] = Ear.NonOrganic;
    }
    return ear;
}

} // namespace

Case ReadCase(const std::string& Text) {
    return ReadCaseObject(Parse(Text), "the case");
}

std::vector<Case> ReadCases(const std::string& Text) {
    const json document = Parse(Text);
    if (!document.is_array()) {
        // A single object is read as one case and named "the case" in messages; array entries are
        // numbered from 1.
        return {ReadCaseObject(document, "the case")};
    }
    std::vector<Case> cases;
    for (std::size_t index = 0; index < document.size(); ++index) {
        cases.push_back(ReadCaseObject(document[index], "case " + std::to_string(index + 1)));
    }
    return cases;
}

std::string WriteCase(const Case& Written) {
    // Keys in the order a reader meets them, not sorted.
    nlohmann::ordered_json file;
    file["format"] = Format;
    file["version"] = Version;
    file["name"] = Written.Name;
    file["profile"] = NameOf(Written.Kind).Id;
    file["difficulty"] = DifficultyName(Written.Wanted.Responses);
    file["seed"] = Written.Seed;
    file["history"] = Written.History;
    file["teaches"] = Written.Teaches;
    file["left"] = EarJson(Written.Wanted.Of(Ear::Left));
    file["right"] = EarJson(Written.Wanted.Of(Ear::Right));
    // Two-space indentation and a closing newline.
    return file.dump(2) + "\n";
}

std::string CaseComments(const Case& Described) {
    return Described.History + "\n\nProfile: " + std::string(NameOf(Described.Kind).Title) +
           "\nTeaches: " + Described.Teaches;
}

Built BuildCase(const Case& Described) {
    Built built = Build(Described.Wanted, Described.Seed);
    // The name and comments are set only on a made patient; the refusals pass through unchanged.
    if (built.Made) {
        built.Made->SetPatientName(Described.Name);
        built.Made->SetComments(CaseComments(Described));
    }
    return built;
}

} // namespace Cases
