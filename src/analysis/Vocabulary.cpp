/*
 * Gives ears their lower-case or capitalised names, writes those names to streams, and counts
 * earphone and insert as air conduction and bone as bone.
 */
#include "analysis/Vocabulary.h"

#include <ostream>

std::string_view EarName(Ear Named, bool Capital) {
    if (Named == Ear::Right) {
        return Capital ? "Right" : "right";
    }
    return Capital ? "Left" : "left";
}

std::ostream& operator<<(std::ostream& Out, Ear Named) {
    return Out << EarName(Named);
}

Conduction ConductionOf(Expected::Transducer Transducer) {
    return Transducer == Expected::Transducer::Bone ? Conduction::Bone : Conduction::Air;
}
