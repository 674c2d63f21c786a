/*
 * Builds StimulusSource and StimulusState values for tests: every state starts from three silent
 * sources at 1000 Hz, and a sounding tone and, optionally, a sounding noise are laid over it.
 */
#pragma once

#include "patient/StimulusState.h"

#include <cstdint>

// Builders for stimulus records in tests.
namespace Stimuli {

// Passed as plain int16 to the Route parameters below; left ears take even values and right ears
// odd ones.
enum Route : std::int16_t {
    LeftEarphone = 0,
    RightEarphone = 1,
    LeftInsert = 2,
    RightInsert = 3,
    LeftBone = 4,
    RightBone = 5,
};

inline StimulusSource Sounding(std::int16_t Route, std::int16_t Level,
                               std::int16_t Frequency = 1000) {
    // Aggregate order is frequency, route, level, then the sounding flag, which Silent sets false.
    return {Frequency, Route, Level, true};
}

inline StimulusSource Silent(std::int16_t Frequency = 1000) {
    return {Frequency, LeftEarphone, 0, false};
}

// Nothing sounding, every frequency at 1000 Hz.
inline StimulusState Silence() {
    return {Silent(), Silent(), Silent()};
}

inline StimulusState ToneOnly(std::int16_t Route, std::int16_t Level) {
    StimulusState state = Silence();
    state.Tone1 = Sounding(Route, Level);
    return state;
}

inline StimulusState ToneWithNoise(std::int16_t ToneRoute, std::int16_t ToneLevel,
                                   std::int16_t NoiseRoute, std::int16_t NoiseLevel) {
    // Builds on ToneOnly, so the remaining source stays silent at 1000 Hz.
    StimulusState state = ToneOnly(ToneRoute, ToneLevel);
    state.Noise = Sounding(NoiseRoute, NoiseLevel);
    return state;
}

} // namespace Stimuli
