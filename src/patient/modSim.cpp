/*
 * Maps frequencies in hertz onto the eight-point grid. It gives a fractional position linear
 * within each segment, plus exact index and frequency lookups that fall back to index 2 and 1000
 * Hz.
 */
#include "patient/modSim.h"

namespace modSim {

float FrequencyToPosition(std::int16_t Frequency) {
    const double f = Frequency;
    // Frequencies at or below 250 Hz, zero and negative ones included, clamp to position 0.
    if (f <= GridFrequencies.front()) {
        return 0.0f;
    }
    // Each segment includes its upper bound: (lower, upper] maps linearly onto (i - 1, i].
    for (std::size_t i = 1; i < GridFrequencies.size(); ++i) {
        const double upper = GridFrequencies[i];
        if (f <= upper) {
            const double lower = GridFrequencies[i - 1];
            // For example, 3500 Hz falls in (3000, 4000] at i = 5, giving 500 / 1000 + 4 = 4.5.
            return static_cast<float>((f - lower) / (upper - lower) + static_cast<double>(i - 1));
        }
    }
    // Only frequencies above 8000 Hz reach this point, and they clamp to position 7.
    return static_cast<float>(GridSize - 1);
}

std::int16_t FrequencyToIndex(std::int16_t Frequency) {
    for (std::size_t i = 0; i < GridFrequencies.size(); ++i) {
        if (GridFrequencies[i] == Frequency) {
            return static_cast<std::int16_t>(i);
        }
    }
    return 2;
}

std::int16_t IndexToFrequency(std::int16_t Index) {
    if (Index < 0 || Index >= GridSize) {
        return 1000;
    }
    return GridFrequencies[static_cast<std::size_t>(Index)];
}

} // namespace modSim
