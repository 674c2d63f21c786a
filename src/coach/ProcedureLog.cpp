/*
 * Turns the session log into what the rules read. Signals picks out every signal presentation with
 * its log index and start time. Runs groups those outside Stenger tests into searches, one for
 * each stretch of the same ear, transducer and frequency. StoreEntry and SearchOf lead from a
 * stored audiogram point back to the entry that stored it and to the run that came before that
 * entry. Signal and Run keep pointers into the log's entries, so the log must outlive them and
 * must not change while they are in use.
 */
#include "coach/ProcedureLog.h"

#include "rulebook/RuleBook.h"

namespace ProcedureLog {

using LogEntries::Presented;

// Channel 2's level counts as noise only when the presentation masked the other ear. Otherwise the
// result is empty, so two unmasked presentations compare equal however channel 2 is set.
std::optional<std::int16_t> Signal::Noise() const {
    if (!Presented->MaskedOtherEar()) {
        return std::nullopt;
    }
    return Presented->Console.Channel2.Level;
}

// A Stenger presentation has Link present on, channel 2 on source 0 and the two channels on
// different ears. Runs skips these, so a Stenger test neither splits nor joins a threshold search.
bool IsStenger(const ConsoleSnapshot& Console) {
    return Console.PresentLink && Console.Channel2.Source == 0 &&
           Console.Channel2.Ear != Console.Channel1.Ear;
}

std::vector<Signal> Signals(const std::vector<LogEntry>& Log) {
    std::vector<Signal> signals;
    for (std::size_t i = 0; i < Log.size(); ++i) {
        const auto* shown = std::get_if<Presented>(&Log[i].What);
        // The index i is kept with each signal so that findings can name log entries.
        if (shown != nullptr && shown->Channel == Presentation::Signal) {
            signals.push_back({i, Log[i].Time, shown});
        }
    }
    return signals;
}

std::vector<Run> Runs(const std::vector<LogEntry>& Log) {
    std::vector<Run> runs;
    // A new run starts whenever ear, transducer or frequency differs from the previous non-Stenger
    // signal. Coming back to a place later starts a fresh run: left 1000, left 1000, left 2000,
    // left 1000 gives three runs of 2, 1 and 1 signals.
    for (const Signal& signal : Signals(Log)) {
        if (IsStenger(signal.Presented->Console)) {
            continue;
        }
        const ChannelSettings& channel = signal.Presented->Console.Channel1;
        const auto transducer = static_cast<Expected::Transducer>(channel.Transducer);
        const std::int16_t frequency = signal.Presented->Console.ToneFrequency;
        const Ear ear = EarOf(channel.Ear);
        if (runs.empty() || runs.back().Ear != ear ||
            runs.back().Transducer != transducer || runs.back().Frequency != frequency) {
            // A run is created here and given its first signal on the next line, so every run
            // holds at least one signal and FirstEntry's front() has something to read.
            runs.push_back({ear, transducer, frequency, {}});
        }
        runs.back().Signals.push_back(signal);
    }
    return runs;
}

std::optional<std::size_t> StoreEntry(const std::vector<LogEntry>& Log,
                                      const AudiogramPoint& Point) {
    // Scans backwards so that the last store or no-response entry for the point wins. The test i--
    // > 0 checks before decrementing, so an empty log returns nothing and index 0 is still
    // visited.
    for (std::size_t i = Log.size(); i-- > 0;) {
        const auto* change = std::get_if<LogEntries::AudiogramChange>(&Log[i].What);
        if (change != nullptr && change->Point == Point &&
            (change->Action == LogEntries::AudiogramAction::Store ||
             change->Action == LogEntries::AudiogramAction::NoResponse)) {
            return i;
        }
    }
    return std::nullopt;
}

// Runs are in log order, so the scan stops at the first run that starts at or after Before and
// keeps the last match before it. A matching run that starts before Before but goes on past it
// still counts.
const Run* SearchOf(const std::vector<Run>& All, const AudiogramPoint& Point, std::size_t Before) {
    const Run* found = nullptr;
    for (const Run& run : All) {
        if (run.FirstEntry() >= Before) {
            break;
        }
        if (run.Ear == Point.Ear && run.Transducer == Point.Transducer &&
            run.Frequency == Point.Frequency) {
            found = &run;
        }
    }
    return found;
}

std::optional<std::int16_t> Threshold(const TraineeAudiogram& Audiogram, ::Ear Ear,
                                      Conduction Kind, std::int16_t Frequency) {
    const AudiogramPoint* point = Audiogram.Find({Ear, Kind, Frequency});
    // A no-response point gives nothing, exactly as a missing point does.
    if (point == nullptr || !point->Responded) {
        return std::nullopt;
    }
    return point->Level;
}

std::optional<std::int16_t> Written(const TraineeAudiogram& Audiogram, ::Ear Ear,
                                    Conduction Kind, std::int16_t Frequency) {
    const AudiogramPoint* point = Audiogram.Find({Ear, Kind, Frequency});
    if (point == nullptr) {
        return std::nullopt;
    }
    // A no response is turned into a written level by RuleBook::Written, given no level and the
    // point's transducer.
    return point->Responded ? point->Level : RuleBook::Written(std::nullopt, point->Transducer);
}

} // namespace ProcedureLog
