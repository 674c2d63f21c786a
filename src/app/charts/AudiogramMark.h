#pragma once

#include "analysis/Vocabulary.h"

#include <cstdint>

// One symbol on an audiogram, as plain values, so that any source of thresholds (the expected
// audiogram, a trainee's findings) can be drawn by the same chart.
struct AudiogramMark {
    ::Ear Ear;
    Conduction Path;
    std::int16_t Frequency;  // Hz
    std::int16_t Level;      // dB HL; with NoResponse, the highest level presented
    bool Masked = false;     // air: triangle (right) or square (left); bone: [ or ]
    bool NoResponse = false; // an arrow pointing down and away from the chart's centre
    // An unmasked answer that came from the other ear: drawn faint and joined only to other
    // shadows, never to the ear's thresholds.
    bool Shadow = false;
};
