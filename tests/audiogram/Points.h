#pragma once

#include "audiogram/AudiogramPoint.h"

// Points for tests, named by what they are.
namespace Points {

constexpr std::int16_t Left = 0;
constexpr std::int16_t Right = 1;
using Expected::Transducer;

inline AudiogramPoint Air(std::int16_t Ear, std::int16_t Frequency, std::int16_t Level,
                          bool Responded = true) {
    return {Ear, Transducer::Earphone, Frequency, Level, Responded, std::nullopt};
}

inline AudiogramPoint Bone(std::int16_t Ear, std::int16_t Frequency, std::int16_t Level,
                           bool Responded = true) {
    return {Ear, Transducer::Bone, Frequency, Level, Responded, std::nullopt};
}

// The point masked with earphone noise at NoiseLevel on the other ear.
inline AudiogramPoint Masked(AudiogramPoint Point, std::int16_t NoiseLevel) {
    Point.Masking =
        NoiseMasking{NoiseLevel, Transducer::Earphone, static_cast<std::int16_t>(1 - Point.Ear)};
    return Point;
}

} // namespace Points
