/*
 * Converts the session log to and from JSON. Writing visits the variant of each entry and writes
 * its kind as a word together with its members. EntryToJson then adds time_ms, and enum values
 * become words by indexing the word tables. Reading goes the other way through JsonFields.
 * FromJson demands a list and reads each entry with a reader named "log entry N". The kind is
 * picked by its word, and nested objects are read by readers of their own whose names say where
 * they sit. Reading throws on the first member that is missing, of the wrong type or out of range.
 * Audiogram points pass through AudiogramJson.
 */
#include "session/LogJson.h"

#include "audiogram/AudiogramJson.h"
#include "session/JsonFields.h"

#include <limits>

namespace LogJson {

namespace {

using nlohmann::json;
using namespace LogEntries;

// In each table, a word's index is the value stored in the program. Choice returns that index when
// reading and Word turns it back into the word when writing, so the order of each table is part of
// the file format. The order of Kinds also gives the case numbers in EventFrom.
constexpr const char* Kinds[] = {"presentation", "continuous_noise", "present_link", "patient",
                                 "audiogram"};
constexpr const char* Ears[] = {"left", "right"};
constexpr const char* Transducers[] = {"earphone", "insert", "bone"};
constexpr const char* Sources[] = {"tone", "noise"};
constexpr const char* Actions[] = {"store", "no_response", "delete", "undo", "redo", "clear"};

// Wide bounds: a file is refused for what cannot be, not for what a dial would not show.
constexpr std::int64_t LowestLevel = -50;
constexpr std::int64_t HighestLevel = 200;
constexpr std::int64_t LowestFrequency = 20;
constexpr std::int64_t HighestFrequency = 20000;
constexpr std::int64_t LongestTime = std::numeric_limits<std::int64_t>::max() / 2;

// Turns a stored value into its word. For example, an Ear of 1 with Ears gives "right".
template <typename Index> const char* Word(const char* const* Words, Index Value) {
    return Words[static_cast<std::size_t>(Value)];
}

json ChannelJson(const ChannelSettings& Channel) {
    return {{"ear", Word(Ears, Channel.Ear)},
            {"transducer", Word(Transducers, Channel.Transducer)},
            {"source", Word(Sources, Channel.Source)},
            {"level", Channel.Level},
            {"continuous", Channel.Continuous},
            {"sounding", Channel.Sounding}};
}

ChannelSettings ChannelFrom(const json& Value, const std::string& Where) {
    const JsonFields fields(Value, Where);
    // Designated initializers are evaluated in the order written. A channel with several faults
    // therefore reports the member that comes first here, so ear is reported before transducer.
    return {.Ear = fields.Choice("ear", Ears),
            .Transducer = fields.Choice("transducer", Transducers),
            .Source = fields.Choice("source", Sources),
            .Level = static_cast<std::int16_t>(fields.Integer("level", LowestLevel, HighestLevel)),
            .Continuous = fields.Flag("continuous"),
            .Sounding = fields.Flag("sounding")};
}

json ConsoleJson(const ConsoleSnapshot& Console) {
    return {
        {"tone_frequency", Console.ToneFrequency},   {"noise_frequency", Console.NoiseFrequency},
        {"present_link", Console.PresentLink},       {"level_link", Console.LevelLink},
        {"channel1", ChannelJson(Console.Channel1)}, {"channel2", ChannelJson(Console.Channel2)}};
}

// Frequencies are read from 20 to 20000 and narrowed to int16, which holds values up to 32767.
std::int16_t Frequency(const JsonFields& Fields, const char* Name) {
    return static_cast<std::int16_t>(Fields.Integer(Name, LowestFrequency, HighestFrequency));
}

ConsoleSnapshot ConsoleFrom(const json& Value, const std::string& Where) {
    const JsonFields fields(Value, Where);
    return {.ToneFrequency = Frequency(fields, "tone_frequency"),
            .NoiseFrequency = Frequency(fields, "noise_frequency"),
            .PresentLink = fields.Flag("present_link"),
            .LevelLink = fields.Flag("level_link"),
            .Channel1 = ChannelFrom(fields.Member("channel1"), "channel 1 of " + Where),
            .Channel2 = ChannelFrom(fields.Member("channel2"), "channel 2 of " + Where)};
}

json DecisionJson(const ResponseDecision& Decision) {
    // Absent maskers and an absent latency are written as null rather than left out. The reader
    // requires both members and reads null as none.
    json maskers = nullptr;
    if (Decision.PrincipalMaskers) {
        maskers = {(*Decision.PrincipalMaskers)[0], (*Decision.PrincipalMaskers)[1]};
    }
    return {{"response", Decision.Responded},
            {"probability", Decision.Probability},
            {"latency_s", Decision.Latency ? json(*Decision.Latency) : json(nullptr)},
            {"side_heard", Word(Ears, Decision.SideHeard)},
            {"principal_maskers", maskers}};
}

ResponseDecision DecisionFrom(const json& Value, const std::string& Where) {
    const JsonFields fields(Value, Where);
    ResponseDecision decision{.Responded = fields.Flag("response"),
                              .Probability =
                                  static_cast<float>(fields.Number("probability", 0.0, 1.0)),
                              .Latency = std::nullopt,
                              .SideHeard = fields.Choice("side_heard", Ears),
                              .PrincipalMaskers = std::nullopt};
    // A null latency is read as none. Any other value must be a number from 0 to 60.
    if (!fields.Member("latency_s").is_null()) {
        decision.Latency = fields.Number("latency_s", 0.0, 60.0);
    }
    const json& maskers = fields.Member("principal_maskers");
    if (!maskers.is_null()) {
        // Anything other than null or a list of exactly two elements is refused.
        if (!maskers.is_array() || maskers.size() != 2) {
            JsonFields::Damaged(Where + " has \"principal_maskers\" that are not a pair");
        }
        std::array<std::int16_t, 2> pair{};
        for (std::size_t ear = 0; ear < 2; ++ear) {
            // Each element is wrapped in a one-member object so that Integer's type and range
            // check, from 0 to 2, and its message apply to a bare array element.
            const json wrapped = {{"masker", maskers[ear]}};
            const JsonFields masker(wrapped, Where);
            pair[ear] = static_cast<std::int16_t>(masker.Integer("masker", 0, 2));
        }
        decision.PrincipalMaskers = pair;
    }
    return decision;
}

json PointJson(const AudiogramPoint& Point) {
    // Writes a one-point audiogram with AudiogramJson and takes its single point back out, so a
    // point in the log takes the form AudiogramJson gives it.
    return AudiogramJson::ToJson(TraineeAudiogram({Point}))["points"][0];
}

AudiogramPoint PointFrom(const json& Value) {
    // Does the reverse: the value is wrapped as the only point of an audiogram and read by
    // AudiogramJson::FromJson, which is left to check it.
    return AudiogramJson::FromJson(json{{"points", json::array({Value})}}).Points().front();
}

json EventJson(const LogEvent& What) {
    return std::visit(
        [](const auto& Event) -> json {
            using Kind = std::decay_t<decltype(Event)>;
            if constexpr (std::is_same_v<Kind, Presented>) {
                // Each kind is written by its position in Kinds, from Kinds[0] to Kinds[4]. These
                // positions must match the case numbers in EventFrom.
                return {{"kind", Kinds[0]},
                        {"channel", Event.Channel},
                        {"end_ms", Event.End ? json(*Event.End) : json(nullptr)},
                        {"ascending", Event.Ascending},
                        {"console", ConsoleJson(Event.Console)},
                        {"decision", DecisionJson(Event.Decision)}};
            } else if constexpr (std::is_same_v<Kind, ContinuousNoise>) {
                return {{"kind", Kinds[1]},
                        {"on", Event.On},
                        {"noise", ChannelJson(Event.Noise)},
                        {"noise_frequency", Event.NoiseFrequency}};
            } else if constexpr (std::is_same_v<Kind, PresentLink>) {
                return {{"kind", Kinds[2]}, {"on", Event.On}};
            } else if constexpr (std::is_same_v<Kind, PatientChange>) {
                return {{"kind", Kinds[3]},
                        {"name", Event.Name},
                        {"check_number", Event.CheckNumber},
                        {"protected", Event.Protected}};
            } else {
                return {{"kind", Kinds[4]},
                        {"action", Word(Actions, Event.Action)},
                        {"point", Event.Point ? PointJson(*Event.Point) : json(nullptr)}};
            }
        },
        What);
}

LogEvent EventFrom(const JsonFields& Fields) {
    const std::string& where = Fields.Where();
    // Choice throws on any word that is not in Kinds, so the default case is only ever reached for
    // "audiogram".
    switch (Fields.Choice("kind", Kinds)) {
    case 0: {
        // The nested readers name their place in the log. For example, a fault in the console
        // reads as "the console of log entry 3".
        Presented presented{
            .Channel = static_cast<std::int16_t>(Fields.Integer("channel", 1, 2)),
            .Console = ConsoleFrom(Fields.Member("console"), "the console of " + where),
            .Ascending = Fields.Flag("ascending"),
            .Decision = DecisionFrom(Fields.Member("decision"), "the decision of " + where),
            .End = std::nullopt};
        if (!Fields.Member("end_ms").is_null()) {
            // A non-null end must be a whole number from 0 to LongestTime. FromJson then checks
            // that it does not come before the start.
            presented.End = Fields.Integer("end_ms", 0, LongestTime);
        }
        return presented;
    }
    case 1:
        // A braced list is evaluated left to right, so the members are checked in the order on,
        // noise, noise_frequency.
        return ContinuousNoise{Fields.Flag("on"),
                               ChannelFrom(Fields.Member("noise"), "the noise of " + where),
                               Frequency(Fields, "noise_frequency")};
    case 2:
        return PresentLink{Fields.Flag("on")};
    case 3:
        // Any int32 value is accepted as the check number. The bounds only refuse values that do
        // not fit.
        return PatientChange{Fields.Text("name"),
                             static_cast<std::int32_t>(Fields.Integer(
                                 "check_number", std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max())),
                             Fields.Flag("protected")};
    default: {
        // The index of the word is cast straight to AudiogramAction, so Actions must keep the
        // enum's order.
        AudiogramChange change{static_cast<AudiogramAction>(Fields.Choice("action", Actions)),
                               std::nullopt};
        const json& point = Fields.Member("point");
        if (!point.is_null()) {
            change.Point = PointFrom(point);
        }
        return change;
    }
    }
}

} // namespace

json EntryToJson(const LogEntry& Entry) {
    json object = EventJson(Entry.What);
    // time_ms is added to the object after the members of its kind.
    object["time_ms"] = Entry.Time;
    return object;
}

json ToJson(const std::vector<LogEntry>& Log) {
    json entries = json::array();
    for (const LogEntry& entry : Log) {
        entries.push_back(EntryToJson(entry));
    }
    return entries;
}

std::vector<LogEntry> FromJson(const json& Section) {
    // A section that is not a list is refused as a whole rather than read as an empty log.
    if (!Section.is_array()) {
        JsonFields::Damaged("the log is not a list");
    }
    std::vector<LogEntry> log;
    log.reserve(Section.size());
    for (std::size_t i = 0; i < Section.size(); ++i) {
        // Entries are numbered from 1 in messages, so the first element is "log entry 1".
        const JsonFields fields(Section[i], "log entry " + std::to_string(i + 1));
        LogEntry entry{fields.Integer("time_ms", 0, LongestTime), EventFrom(fields)};
        // This is the only check that spans two members. A presentation at 5000 ms with an end_ms
        // of 4000 is refused, while an end of 5000, a press of zero length, passes.
        if (const auto* presented = std::get_if<Presented>(&entry.What);
            presented != nullptr && presented->End && *presented->End < entry.Time) {
            JsonFields::Damaged(fields.Where() + " ends before it starts");
        }
        log.push_back(std::move(entry));
    }
    return log;
}

} // namespace LogJson
