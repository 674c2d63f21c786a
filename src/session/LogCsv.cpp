/*
 * Turns the session log into CSV text. Write puts out the fixed header and then one Row per entry,
 * and Row picks the columns by the kind of event the entry's variant holds. A presentation fills
 * the columns from channel to masker_right through PresentationColumns and leaves detail empty.
 * Every other kind leaves those columns empty through NoPresentation and says what happened in
 * detail. Empty optionals become empty fields.
 */
#include "session/LogCsv.h"

#include "audiogram/AudiogramNames.h"
#include "base/CsvText.h"

#include <cmath>
#include <cstdio>

namespace LogCsv {

namespace {

using namespace LogEntries;

// The header has 25 columns. Every row must write exactly 24 commas so that each value stays under
// its name: one after the time, one after the kind, and one for each of the 22 columns from
// channel to masker_right.
constexpr char Header[] =
    "time_ms,kind,channel,end_ms,duration_ms,tone_hz,noise_hz,ch1_ear,ch1_transducer,ch1_level,"
    "ch2_ear,ch2_transducer,ch2_source,ch2_level,ch2_continuous,ch2_sounding,present_link,"
    "ascending,response,probability,latency_ms,side_heard,masker_left,masker_right,detail\n";
// Every column after "kind" but "detail", empty: the row of an entry that is not a presentation.
const std::string NoPresentation(22, ',');

// The table is indexed by the value of AudiogramAction, so it keeps the enum's order, from Store
// at 0 to Clear at 5.
constexpr const char* Actions[] = {"store", "no response", "delete", "undo", "redo", "clear"};

std::string YesNo(bool Flag) {
    return Flag ? "yes" : "no";
}

// The console's and the model's ear numbers.
std::string EarWord(std::int16_t Number) {
    return std::string(EarName(EarOf(Number)));
}

std::string Transducer(std::int16_t Transducer) {
    return std::string(AudiogramNames::Transducer(static_cast<Expected::Transducer>(Transducer)));
}

std::string Probability(float Value) {
    char text[16];
    // Four decimals, so a probability of 0.5 is written as 0.5000.
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(Value));
    return text;
}

// The presentation's columns from "channel" to "masker_right", each followed by its separator.
std::string PresentationColumns(std::int64_t Time, const Presented& Entry) {
    const ConsoleSnapshot& console = Entry.Console;
    const ResponseDecision& decision = Entry.Decision;
    // An empty optional becomes an empty field, so a presentation that is still held shows a blank
    // end_ms and duration_ms.
    const auto optional = [](const auto& Value) {
        return Value ? std::to_string(*Value) : std::string();
    };
    std::string latency;
    if (decision.Latency) {
        // The latency is held in seconds and the column is in milliseconds, rounded to the nearest
        // one. For example, 0.4567 s gives 457.
        latency = std::to_string(std::llround(*decision.Latency * 1000.0));
    }
    std::string maskers[2];
    // Without principal maskers, both masker columns stay empty.
    if (decision.PrincipalMaskers) {
        maskers[0] = std::to_string((*decision.PrincipalMaskers)[0]);
        maskers[1] = std::to_string((*decision.PrincipalMaskers)[1]);
    }
    // The order of these fields must match the header from channel to masker_right. A field added
    // or moved here would shift every later value under the wrong name. A Source of 0 is written
    // as tone and any other value as noise.
    const std::string fields[] = {std::to_string(Entry.Channel),
                                  optional(Entry.End),
                                  optional(Entry.Duration(Time)),
                                  std::to_string(console.ToneFrequency),
                                  std::to_string(console.NoiseFrequency),
                                  EarWord(console.Channel1.Ear),
                                  Transducer(console.Channel1.Transducer),
                                  std::to_string(console.Channel1.Level),
                                  EarWord(console.Channel2.Ear),
                                  Transducer(console.Channel2.Transducer),
                                  console.Channel2.Source == 0 ? "tone" : "noise",
                                  std::to_string(console.Channel2.Level),
                                  YesNo(console.Channel2.Continuous),
                                  YesNo(console.Channel2.Sounding),
                                  YesNo(console.PresentLink),
                                  YesNo(Entry.Ascending),
                                  YesNo(decision.Responded),
                                  Probability(decision.Probability),
                                  latency,
                                  EarWord(decision.SideHeard),
                                  maskers[0],
                                  maskers[1]};
    std::string columns;
    // Every field gets its comma, the last one too, so the detail column that follows stays empty
    // for a presentation.
    for (const std::string& field : fields) {
        columns.append(field).append(1, ',');
    }
    return columns;
}

std::string PointText(const AudiogramPoint& Point) {
    return std::string(EarName(Point.Ear)) + " " + std::string(AudiogramNames::Transducer(Point.Transducer)) + " " +
           std::to_string(Point.Frequency) + " Hz " + std::to_string(Point.Level) + " dB";
}

std::string Row(const LogEntry& Entry) {
    const std::string time = std::to_string(Entry.Time) + ",";
    // The branch is chosen at compile time. The final else takes every type not named before it,
    // which in LogEvent is only AudiogramChange.
    return std::visit(
        [&](const auto& Event) -> std::string {
            using Kind = std::decay_t<decltype(Event)>;
            if constexpr (std::is_same_v<Kind, Presented>) {
                return time + "presentation," + PresentationColumns(Entry.Time, Event);
            } else if constexpr (std::is_same_v<Kind, ContinuousNoise>) {
                return time + "continuous noise," + NoPresentation + (Event.On ? "on" : "off");
            } else if constexpr (std::is_same_v<Kind, PresentLink>) {
                return time + "link present," + NoPresentation + (Event.On ? "on" : "off");
            } else if constexpr (std::is_same_v<Kind, PatientChange>) {
                // The patient's name is the one free text written into a row, and it goes through
                // CsvText::Field. The other detail texts are fixed words.
                return time + "patient," + NoPresentation + CsvText::Field(Event.Name);
            } else {
                // Event.Action indexes Actions directly. A change with a point reads as the action
                // word, a space and the point text. A change without a point stays the action word
                // alone.
                std::string detail = Actions[static_cast<std::size_t>(Event.Action)];
                if (Event.Point) {
                    detail.append(1, ' ').append(PointText(*Event.Point));
                }
                return time + "audiogram," + NoPresentation + detail;
            }
        },
        Entry.What);
}

} // namespace

std::string Write(const std::vector<LogEntry>& Log) {
    // The header is written even for an empty log, which then gives a one-line table.
    std::string table = Header;
    for (const LogEntry& entry : Log) {
        table += Row(entry) + "\n";
    }
    return table;
}

} // namespace LogCsv
