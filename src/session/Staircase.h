#pragma once

#include "audiogram/TraineeAudiogram.h"
#include "session/LogEntry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The search for one threshold as tutors draw it: every channel 1 presentation of one ear,
// transducer and frequency, in order, with the masking noise that sounded on the other ear.
struct StaircaseStep {
    std::int16_t Number = 0; // 1 for the first presentation of the staircase
    std::int16_t Level = 0;  // channel 1, dB HL
    bool Responded = false;
    std::optional<std::int16_t> MaskingLevel; // channel 2's noise on the other ear, dB HL
    std::size_t Entry = 0;                    // index of the presentation in the log

    bool operator==(const StaircaseStep&) const = default;
};

struct Staircase {
    ::Ear Ear = ::Ear::Left;
    Expected::Transducer Transducer = Expected::Transducer::Earphone;
    std::int16_t Frequency = 0;
    std::vector<StaircaseStep> Steps;
    // The audiogram's point for this ear, transducer and frequency, if one was stored.
    std::optional<AudiogramPoint> Stored;

    bool operator==(const Staircase&) const = default;
};

namespace Staircases {

// One staircase per ear, transducer and frequency presented on channel 1, ordered by ear,
// transducer and frequency.
std::vector<Staircase> FromLog(const std::vector<LogEntry>& Log, const TraineeAudiogram& Audiogram);

// The staircase that found the point at Place, if the log holds one: of the stored point's
// transducer when there is a point, else of the first transducer of that conduction presented.
std::optional<Staircase> ForPlace(const std::vector<Staircase>& All, const PointPlace& Place);

} // namespace Staircases
