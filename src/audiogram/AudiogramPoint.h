#pragma once

#include "analysis/Expected.h"

#include <compare>
#include <cstdint>
#include <optional>

// Air conduction (earphone or insert) or bone conduction: an audiogram holds one point of each
// per ear and frequency.
enum class Conduction : std::int16_t { Air = 0, Bone = 1 };

Conduction ConductionOf(Expected::Transducer Transducer);

// The noise on the other ear while the threshold was found.
struct NoiseMasking {
    std::int16_t Level = 0; // dial level, dB HL
    Expected::Transducer Transducer = Expected::Transducer::Earphone;
    std::int16_t Ear = 0; // 0 left, 1 right

    bool operator==(const NoiseMasking&) const = default;
};

// One threshold the trainee wrote down: the level the patient answered at, or, without a
// response, the level at which the trainee found no answer.
struct AudiogramPoint {
    std::int16_t Ear = 0; // 0 left, 1 right
    Expected::Transducer Transducer = Expected::Transducer::Earphone;
    std::int16_t Frequency = 1000; // Hz
    std::int16_t Level = 0;        // dial level, dB HL
    bool Responded = true;
    std::optional<NoiseMasking> Masking; // empty: unmasked

    bool operator==(const AudiogramPoint&) const = default;
};

// Where a point belongs: an audiogram holds at most one point per place.
struct PointPlace {
    std::int16_t Ear = 0;
    Conduction Kind = Conduction::Air;
    std::int16_t Frequency = 0;

    auto operator<=>(const PointPlace&) const = default;
};

PointPlace PlaceOf(const AudiogramPoint& Point);
