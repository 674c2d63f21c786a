#pragma once

#include <array>
#include <cstdint>

// The audiometric frequency grid: eight frequencies addressed by index 0..7.
namespace modSim {

inline constexpr std::int16_t GridSize = 8;

// The grid frequencies in hertz, rising.
inline constexpr std::array<std::int16_t, GridSize> GridFrequencies{250,  500,  1000, 2000,
                                                                   3000, 4000, 6000, 8000};

// Grid position 0..7 of a frequency, linear in hertz within each grid segment.
float FrequencyToPosition(std::int16_t Frequency);

// Index of a grid frequency; every frequency off the grid (1000 included) gives 2.
std::int16_t FrequencyToIndex(std::int16_t Frequency);

// Grid frequency of an index; every index outside 0..7 (2 included) gives 1000.
std::int16_t IndexToFrequency(std::int16_t Index);

} // namespace modSim
