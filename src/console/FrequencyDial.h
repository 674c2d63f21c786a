#pragma once

#include "base/ControlState.h"

#include <cstdint>

// The frequency dials: stepping by mode and snapping to the audiometric grid.
namespace FrequencyDial {

// Step modes, the indexes of the step option arrays.
inline constexpr std::int16_t Standard = 0; // along the audiometric grid
inline constexpr std::int16_t Coarse = 1;   // 50 Hz
inline constexpr std::int16_t Fine = 2;     // 5 Hz

inline constexpr std::int16_t LowestFrequency = 250;
inline constexpr std::int16_t HighestFrequency = 12000;
// The highest grid frequency a bone vibrator on channel 1 allows on either dial.
inline constexpr std::int16_t HighestBoneFrequency = 4000;

// One step of a dial in the given mode. On the grid, the step wraps around at either end, and the
// top of the grid is 4000 Hz while channel 1 is a bone vibrator; every result is kept within
// 250..12000 Hz.
std::int16_t StepFrequency(std::int16_t Frequency, std::int16_t Mode, SpinDirection Direction,
                           bool Ch1Bone);

// The grid frequency of a frequency; one off the grid snaps to 1000 Hz.
std::int16_t SnapToGrid(std::int16_t Frequency);

} // namespace FrequencyDial
