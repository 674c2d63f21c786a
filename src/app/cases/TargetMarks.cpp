/*
 * Turns a case's target audiogram into chart marks, right ear first, walking the frequency grid.
 * Each ear gets an air mark at every grid point, and a bone mark only where that point has a bone
 * threshold.
 */
#include "app/cases/TargetMarks.h"

namespace {

// An absent level is drawn as no response at the path's maximum. Target marks are never masked or
// shadows.
AudiogramMark Mark(Ear Side, Conduction Path, std::size_t Index, const Cases::Threshold& Shown) {
    const std::int16_t maximum = Path == Conduction::Bone ? Cases::BoneMaximum : Cases::AirMaximum;
    return {
        Side,         Path, modSim::GridFrequencies[Index], Shown.Level.value_or(maximum), false,
        !Shown.Level, false};
}

} // namespace

std::vector<AudiogramMark> TargetMarks(const Cases::Target& Wanted) {
    std::vector<AudiogramMark> marks;
    for (const Ear side : {Ear::Right, Ear::Left}) {
        const Cases::EarTarget& ear = Wanted.Of(side);
        for (std::size_t k = 0; k < modSim::GridSize; ++k) {
            marks.push_back(Mark(side, Conduction::Air, k, ear.Air[k]));
            if (ear.Bone[k]) {
                marks.push_back(Mark(side, Conduction::Bone, k, *ear.Bone[k]));
            }
        }
    }
    return marks;
}
