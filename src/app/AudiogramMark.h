#pragma once

#include <cstdint>

// One symbol on an audiogram, as plain values, so that any source of thresholds (the expected
// audiogram, a trainee's findings) can be drawn by the same chart.
struct AudiogramMark {
    enum class Conduction : std::int16_t { Air, Bone };

    std::int16_t Ear; // 0 left, 1 right
    Conduction Path;
    std::int16_t Frequency;  // Hz
    std::int16_t Level;      // dB HL; with NoResponse, the highest level presented
    bool Masked = false;     // air: triangle (right) or square (left); bone: [ or ]
    bool NoResponse = false; // an arrow pointing down and away from the chart's centre
    // An unmasked answer that came from the other ear: drawn faint and joined only to other
    // shadows, never to the ear's thresholds.
    bool Shadow = false;
};
