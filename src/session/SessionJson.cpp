/*
 * Turns a session record into the text of a session file and back. Write lays out the members by
 * hand through AppendMember, so each list and the log get one element a line. Read parses with
 * exceptions off and passes the document to FromJson, which the recovery file also uses for the
 * session inside it. FromJson checks the format name and version first, then reads each member
 * through JsonFields.
 */
#include "session/SessionJson.h"

#include "audiogram/AudiogramJson.h"
#include "audiogram/FileFormatError.h"
#include "session/JsonFields.h"
#include "session/LogJson.h"
#include "session/StengerJson.h"

#include <limits>

namespace SessionJson {

namespace {

using nlohmann::json;

constexpr char FormatName[] = "orvik-session";
// Indexed by SessionMode's value, Practice 0 and Exam 1, so this order must follow the enum's.
constexpr const char* Modes[] = {"practice", "exam"};

// Appends one member of the document; a list one element a line.
void AppendMember(std::string& Text, const char* Name, const json& Value) {
    // A text of only "{" means no member has been written yet, so the first member gets no comma
    // before it.
    Text.append(Text.size() == 1 ? "\n  " : ",\n  ").append(json(Name).dump()).append(": ");
    // Scalars, objects and empty lists go on one line; an empty list comes out as [].
    if (!Value.is_array() || Value.empty()) {
        Text.append(Value.dump());
        return;
    }
    for (std::size_t i = 0; i < Value.size(); ++i) {
        Text.append(i == 0 ? "[\n    " : ",\n    ").append(Value[i].dump());
    }
    Text.append("\n  ]");
}

} // namespace

std::string Write(const SessionRecord& Session) {
    // The members in the order a reader looks for them, the log one entry a line: readable, far
    // smaller than indenting every entry, and made entry by entry, which keeps a long log fast.
    std::string text = "{";
    AppendMember(text, "format", FormatName);
    AppendMember(text, "version", FormatVersion);
    AppendMember(text, "program", Session.ProgramVersion);
    AppendMember(text, "mode", Modes[static_cast<std::size_t>(Session.Mode)]);
    AppendMember(text, "exam_code", Session.ExamCode ? json(*Session.ExamCode) : json(nullptr));
    AppendMember(text, "seed", Session.Seed);
    // An empty trainee is left out, and Read leaves Trainee empty when the member is absent, so an
    // unnamed session reads back equal.
    if (!Session.Trainee.empty()) {
        AppendMember(text, "trainee", Session.Trainee);
    }
    AppendMember(text, "patient",
                 {{"name", Session.PatientName}, {"check_number", Session.CheckNumber}});
    // The log is written here rather than through AppendMember, so each entry is dumped straight
    // into the text without first building one json list of the whole log.
    text.append(",\n  \"log\": [");
    for (std::size_t i = 0; i < Session.Log.size(); ++i) {
        text.append(i == 0 ? "\n    " : ",\n    ")
            .append(LogJson::EntryToJson(Session.Log[i]).dump());
    }
    text.append(Session.Log.empty() ? "]" : "\n  ]");
    AppendMember(text, "audiogram", AudiogramJson::ToJson(Session.Audiogram));
    AppendMember(text, "stenger", StengerJson::ToJson(Session.StengerTests));
    return text.append("\n}\n");
}

SessionRecord Read(std::string_view Text) {
    // With exceptions off, any syntax error or truncation gives a discarded value, which is
    // reported through Damaged.
    const json document = json::parse(Text, nullptr, false);
    if (document.is_discarded()) {
        JsonFields::Damaged("it is not complete, well-formed JSON");
    }
    return FromJson(document);
}

SessionRecord FromJson(const nlohmann::json& Document) {
    // The format is checked before JsonFields, so any other JSON gets a plain not-a-session
    // message rather than a complaint about a missing member.
    if (!Document.is_object() || !Document.contains("format") || Document["format"] != FormatName) {
        throw FileFormatError("The file is not an Orvik session.");
    }
    const JsonFields fields(Document, "the session");
    const std::int64_t version =
        fields.Integer("version", 1, std::numeric_limits<std::int32_t>::max());
    // Versions from 1 up to FormatVersion are read; a higher one is refused, and the message gives
    // both numbers.
    if (version > FormatVersion) {
        throw FileFormatError("The file was written by a newer version of Orvik (format version " +
                              std::to_string(version) + "); this version reads up to version " +
                              std::to_string(FormatVersion) + ".");
    }
    SessionRecord session;
    session.ProgramVersion = fields.Text("program");
    session.Mode = static_cast<SessionMode>(fields.Choice("mode", Modes));
    if (!fields.Member("exam_code").is_null()) {
        session.ExamCode = fields.Text("exam_code");
    }
    // The range check keeps the cast to 32 bits exact.
    session.Seed = static_cast<std::uint32_t>(
        fields.Integer("seed", 0, std::numeric_limits<std::uint32_t>::max()));
    // Files from before trainees were named have none: they grade as unnamed.
    if (Document.contains("trainee")) {
        session.Trainee = fields.Text("trainee");
    }
    const JsonFields patient(fields.Member("patient"), "the patient");
    session.PatientName = patient.Text("name");
    session.CheckNumber = static_cast<std::int32_t>(
        patient.Integer("check_number", std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max()));
    session.Log = LogJson::FromJson(fields.Member("log"));
    session.Audiogram = AudiogramJson::FromJson(fields.Member("audiogram"));
    // Files from before the Stenger test was guided have none.
    if (Document.contains("stenger")) {
        session.StengerTests = StengerJson::FromJson(Document["stenger"]);
    }
    return session;
}

} // namespace SessionJson
