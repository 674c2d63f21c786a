#pragma once

#include "audiogram/TraineeAudiogram.h"
#include "session/LogEntry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The log as the rules read it: threshold searches in runs, and where each audiogram point came
// from.
namespace ProcedureLog {

// A channel 1 presentation of the log with its index.
struct Signal {
    std::size_t Entry = 0;
    std::int64_t Start = 0; // ms
    const LogEntries::Presented* Presented = nullptr;

    std::int16_t Level() const { return Presented->Console.Channel1.Level; }
    bool Responded() const { return Presented->Decision.Responded; }
    // The level of channel 2's noise on the other ear, when it sounded.
    std::optional<std::int16_t> Noise() const;
    // Channel 2's transducer: the masker's, when the noise sounds.
    Expected::Transducer Masker() const {
        return static_cast<Expected::Transducer>(Presented->Console.Channel2.Transducer);
    }
};

// Channel 1 presentations of one ear, transducer and frequency in a row: one search.
struct Run {
    ::Ear Ear = ::Ear::Left;
    Expected::Transducer Transducer = Expected::Transducer::Earphone;
    std::int16_t Frequency = 0;
    std::vector<Signal> Signals;

    Conduction Kind() const { return ConductionOf(Transducer); }
    std::size_t FirstEntry() const { return Signals.front().Entry; }
};

// The presentations of a Stenger test: both ears' tones through Link present.
bool IsStenger(const ConsoleSnapshot& Console);

// Every channel 1 presentation, in log order.
std::vector<Signal> Signals(const std::vector<LogEntry>& Log);
// Threshold searches: channel 1 presentations outside Stenger tests, split where the ear,
// transducer or frequency changes.
std::vector<Run> Runs(const std::vector<LogEntry>& Log);

// The entry that stored Point as it stands (the last store of it), if the log holds one.
std::optional<std::size_t> StoreEntry(const std::vector<LogEntry>& Log,
                                      const AudiogramPoint& Point);
// The search that found Point: the last run of its ear, transducer and frequency before Before.
const Run* SearchOf(const std::vector<Run>& All, const AudiogramPoint& Point, std::size_t Before);

// The threshold of a place as a clinician writes it, if the audiogram holds one: its level, or
// for a no response a step above the audiometer's maximum.
std::optional<std::int16_t> Written(const TraineeAudiogram& Audiogram, ::Ear Ear,
                                    Conduction Kind, std::int16_t Frequency);

// The answered level of a place, if the audiogram holds one.
std::optional<std::int16_t> Threshold(const TraineeAudiogram& Audiogram, ::Ear Ear,
                                      Conduction Kind, std::int16_t Frequency);

} // namespace ProcedureLog
