#pragma once

#include "analysis/Vocabulary.h"

#include <cstdint>
#include <optional>

// The outcome of one Stenger test, kept with the session.
struct StengerRecord {
    std::int16_t Frequency = 1000;    // Hz
    Ear PoorerEar = Ear::Right;       // the ear with the admitted loss
    std::int16_t BetterThreshold = 0; // the stored air thresholds the test started from, dB HL
    std::int16_t PoorerThreshold = 0;
    bool Positive = false; // the tone in the poorer ear stopped the answers
    // The lowest level of the poorer ear's tone that stopped the answers, dB HL.
    std::optional<std::int16_t> MinimumInterference;

    bool operator==(const StengerRecord&) const = default;
};
