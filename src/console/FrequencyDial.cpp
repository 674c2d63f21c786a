/*
 * Moves the frequency dial one step. Fine adds or takes 5 Hz and Coarse 50 Hz, while any other
 * mode moves to the neighbouring modSim grid frequency, wrapping at either end. Every result is
 * clamped to LowestFrequency..HighestFrequency.
 */
#include "console/FrequencyDial.h"

#include "patient/modSim.h"

#include <algorithm>

namespace FrequencyDial {
namespace {

constexpr std::int16_t TopIndex = modSim::GridSize - 1;
constexpr std::int16_t TopBoneIndex = 5; // 4000 Hz

int StepOnGrid(std::int16_t Frequency, SpinDirection Direction, bool Ch1Bone) {
    const std::int16_t top = Ch1Bone ? TopBoneIndex : TopIndex;
    std::int16_t k = modSim::FrequencyToIndex(Frequency);
    if (Direction == SpinDirection::Up) {
        // Up from top wraps to index 0 and down from 0 wraps to top; with Ch1Bone top is 5, so up
        // from 4000 Hz returns to index 0.
        k = k < top ? static_cast<std::int16_t>(k + 1) : std::int16_t{0};
    } else {
        k = k > 0 ? static_cast<std::int16_t>(k - 1) : top;
    }
    return modSim::IndexToFrequency(k);
}

int StepBy(std::int16_t Frequency, int Step, SpinDirection Direction) {
    return Direction == SpinDirection::Up ? Frequency + Step : Frequency - Step;
}

} // namespace

std::int16_t StepFrequency(std::int16_t Frequency, std::int16_t Mode, SpinDirection Direction,
                           bool Ch1Bone) {
    int stepped = 0;
    switch (Mode) {
    case Fine:
        stepped = StepBy(Frequency, 5, Direction);
        break;
    case Coarse:
        stepped = StepBy(Frequency, 50, Direction);
        break;
    default:
        stepped = StepOnGrid(Frequency, Direction, Ch1Bone);
        break;
    }
    // The step is summed in int, so going past the int16 range cannot wrap before the clamp.
    return static_cast<std::int16_t>(std::clamp<int>(stepped, LowestFrequency, HighestFrequency));
}

std::int16_t SnapToGrid(std::int16_t Frequency) {
    return modSim::IndexToFrequency(modSim::FrequencyToIndex(Frequency));
}

} // namespace FrequencyDial
