#pragma once

#include "audiogram/AudiogramPoint.h"

// Points for tests, named by what they are.
namespace Points {

constexpr Ear Left = Ear::Left;
constexpr Ear Right = Ear::Right;
using Expected::Transducer;

inline AudiogramPoint Air(::Ear Ear, std::int16_t Frequency, std::int16_t Level,
                          bool Responded = true) {
    return {Ear, Transducer::Earphone, Frequency, Level, Responded, std::nullopt};
}

inline AudiogramPoint Bone(::Ear Ear, std::int16_t Frequency, std::int16_t Level,
                           bool Responded = true) {
    return {Ear, Transducer::Bone, Frequency, Level, Responded, std::nullopt};
}

// The point masked with earphone noise at NoiseLevel on the other ear.
inline AudiogramPoint Masked(AudiogramPoint Point, std::int16_t NoiseLevel) {
    Point.Masking =
        NoiseMasking{NoiseLevel, Transducer::Earphone, OtherEar(Point.Ear)};
    return Point;
}

} // namespace Points
