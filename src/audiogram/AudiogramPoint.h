#pragma once

#include "analysis/Expected.h"

#include <compare>
#include <cstdint>
#include <optional>

// The noise on the other ear while the threshold was found.
struct NoiseMasking {
    std::int16_t Level = 0; // dial level, dB HL
    Expected::Transducer Transducer = Expected::Transducer::Earphone;
    ::Ear Ear = ::Ear::Left;

    bool operator==(const NoiseMasking&) const = default;
};

// One threshold the trainee wrote down: the level the patient answered at, or, without a
// response, the level at which the trainee found no answer.
struct AudiogramPoint {
    ::Ear Ear = ::Ear::Left;
    Expected::Transducer Transducer = Expected::Transducer::Earphone;
    std::int16_t Frequency = 1000; // Hz
    std::int16_t Level = 0;        // dial level, dB HL
    bool Responded = true;
    std::optional<NoiseMasking> Masking; // empty: unmasked

    bool operator==(const AudiogramPoint&) const = default;
};

// Where a point belongs: an audiogram holds at most one point per place.
struct PointPlace {
    ::Ear Ear = ::Ear::Left;
    Conduction Kind = Conduction::Air;
    std::int16_t Frequency = 0;

    auto operator<=>(const PointPlace&) const = default;
};

PointPlace PlaceOf(const AudiogramPoint& Point);
