// Exam set files: JSON read with every fault named, written in one canonical layout.
#include "classroom/ExamSetJson.h"

#include "cases/JsonMembers.h"
#include "session/ExamCode.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Classroom {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// CheckFormat rejects a file whose format differs from this or whose version is above Version.
constexpr const char* Format = "orvik-exam";
constexpr int Version = 1;

[[noreturn]] void Fail(const std::string& Why) {
    throw ExamSetError(Why);
}

constexpr auto& Member = JsonMembers::Member<ExamSetError>;

// Non-strings and empty strings are rejected alike, so an optional text such as hand_in may not be
// empty once present.
std::string Text(const json& Object, const char* Key, const std::string& Where) {
    const json& value = Member(Object, Key, Where);
    if (!value.is_string() || value.get<std::string>().empty()) {
        Fail(Where + ": \"" + Key + "\" must be a text that is not empty");
    }
    return value.get<std::string>();
}

// The range is checked on the JSON value before narrowing. For check_number the bounds are
// INT32_MIN to INT32_MAX, so the cast to int32 below cannot wrap; for minutes they are 1 to 600.
long long WholeNumber(const json& Object, const char* Key, const std::string& Where,
                      long long Least, long long Most) {
    const json& value = Member(Object, Key, Where);
    if (!value.is_number_integer() || value.get<long long>() < Least ||
        value.get<long long>() > Most) {
        Fail(Where + ": \"" + Key + "\" must be a whole number from " + std::to_string(Least) +
             " to " + std::to_string(Most));
    }
    return value.get<long long>();
}

void CheckFormat(const json& Document) {
    // is_object is tested first because value may only be asked of an object; a missing format key
    // reads as "" and fails the same way.
    if (!Document.is_object() || Document.value("format", "") != Format) {
        Fail("the file is not an Orvik exam set (\"format\": \"orvik-exam\")");
    }
    const json& version = Member(Document, "version", "the exam set");
    if (!version.is_number_integer() || version.get<long long>() < 1) {
        Fail("the exam set: \"version\" must be a whole number from 1");
    }
    // A newer version is reported apart from the lower bound, so its message says to open the file
    // with a newer program rather than giving a bare range.
    if (version.get<long long>() > Version) {
        Fail("the exam set is of version " + std::to_string(version.get<long long>()) +
             ", newer than this program reads (version 1): open it with a newer Orvik");
    }
}

Cases::Case EmbeddedCase(const json& Case, const std::string& Where) {
    try {
        // The embedded case is dumped back to text and read by the case reader, so embedded cases
        // pass the same checks as case files. Its errors are prefixed with the patient's place.
        return Cases::ReadCase(Case.dump());
    } catch (const Cases::CaseFileError& error) {
        Fail(Where + ", case: " + error.what());
    }
}

ExamPatient ReadPatient(const json& Object, const std::string& Where) {
    if (!Object.is_object()) {
        Fail(Where + " must be an object");
    }
    ExamPatient read;
    // A missing or non-string asks is passed on as an empty id; the check below names the three
    // allowed ids.
    const std::optional<Asks> asks = AsksOfId(Object.contains("asks") && Object["asks"].is_string()
                                                  ? Object["asks"].get<std::string>()
                                                  : "");
    if (!asks) {
        Fail(Where + ": \"asks\" must be \"air\", \"air-and-bone\" or \"masking\"");
    }
    read.Wanted = *asks;
    // When both case and database are present, case is taken. The database branch also requires
    // name and check_number.
    if (Object.contains("case")) {
        read.Source = EmbeddedCase(Object["case"], Where);
    } else if (Object.contains("database")) {
        read.Source = DatabaseEntry{Text(Object, "database", Where), Text(Object, "name", Where),
                                    static_cast<std::int32_t>(WholeNumber(
                                        Object, "check_number", Where, INT32_MIN, INT32_MAX))};
    } else {
        Fail(Where + " must name a \"database\" or hold a \"case\"");
    }
    return read;
}

ordered_json PatientJson(const ExamPatient& Written) {
    ordered_json patient;
    // Exactly one source is written, as ReadPatient expects. The case text is parsed back so it
    // nests as a JSON object rather than a quoted string.
    if (const auto* entry = std::get_if<DatabaseEntry>(&Written.Source)) {
        patient["database"] = entry->Database;
        patient["name"] = entry->Name;
        patient["check_number"] = entry->CheckNumber;
    } else {
        patient["case"] =
            ordered_json::parse(Cases::WriteCase(std::get<Cases::Case>(Written.Source)));
    }
    patient["asks"] = AsksId(Written.Wanted);
    return patient;
}

} // namespace

ExamSet ReadExamSet(const std::string& Text) {
    json document;
    try {
        document = json::parse(Text);
    } catch (const json::parse_error& error) {
        Fail(std::string("the exam set is not JSON: ") + error.what());
    }
    CheckFormat(document);
    const std::string where = "the exam set";
    ExamSet read;
    read.Title = Classroom::Text(document, "title", where);
    read.Code = Classroom::Text(document, "code", where);
    if (const std::string problem = ExamCode::Problem(read.Code); !problem.empty()) {
        Fail(where + ": the code \"" + read.Code + "\": " + problem);
    }
    // minutes and hand_in stay empty when absent, meaning no limit and the exam set's folder. When
    // present they must be valid, so 0 minutes is rejected here even though the form uses 0 for
    // none.
    if (document.contains("minutes")) {
        read.Minutes =
            static_cast<int>(WholeNumber(document, "minutes", where, 1, LongestTimeLimit));
    }
    if (document.contains("hand_in")) {
        read.HandIn = Classroom::Text(document, "hand_in", where);
    }
    const json& patients = Member(document, "patients", where);
    if (!patients.is_array() || patients.empty()) {
        Fail(where + ": \"patients\" must list at least one patient");
    }
    for (std::size_t k = 0; k < patients.size(); ++k) {
        // Patients are numbered from 1 in messages; the third is "patient 3".
        read.Patients.push_back(ReadPatient(patients[k], "patient " + std::to_string(k + 1)));
    }
    return read;
}

ExamSet ReadExamSetFile(const std::filesystem::path& Path) {
    // Binary mode hands the bytes to the parser unchanged.
    std::ifstream file(Path, std::ios::binary);
    if (!file) {
        Fail("cannot open " + Path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ReadExamSet(text.str());
}

std::string WriteExamSet(const ExamSet& Written) {
    // Keys in the order a reader meets them, not sorted.
    ordered_json file;
    file["format"] = Format;
    file["version"] = Version;
    file["title"] = Written.Title;
    file["code"] = Written.Code;
    if (Written.Minutes) {
        file["minutes"] = *Written.Minutes;
    }
    if (Written.HandIn) {
        file["hand_in"] = *Written.HandIn;
    }
    file["patients"] = ordered_json::array();
    for (const ExamPatient& patient : Written.Patients) {
        file["patients"].push_back(PatientJson(patient));
    }
    // A single layout (two-space indent, trailing newline) means the same set always writes the
    // same text.
    return file.dump(2) + "\n";
}

} // namespace Classroom
