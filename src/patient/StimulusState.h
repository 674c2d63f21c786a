#pragma once

#include <cstdint>

// One sound source of a presentation. Route = transducer x 2 + ear, with transducer 0 earphone,
// 1 insert earphone, 2 bone vibrator and ear 0 left, 1 right; routes 0..3 are air conduction.
struct StimulusSource {
    std::int16_t Frequency;
    std::int16_t Route;
    std::int16_t Level;
    bool Present;
};

// What the console presents: the channel 1 tone, channel 2 as a second tone, channel 2 as
// narrow-band noise. The console owns the one instance and fills it before every decision.
struct StimulusState {
    StimulusSource Tone1, Tone2, Noise;
};

// Levels in dB reaching each cochlea.
struct CochlearLevels {
    std::int16_t ToneLeft, ToneRight, NoiseLeft, NoiseRight;
};

// The threshold of the tone in each ear that one cause alone would produce.
struct MaskingComponents {
    std::int16_t QuietLeft, QuietRight, PeripheralLeft, PeripheralRight, CentralLeft, CentralRight;
};
