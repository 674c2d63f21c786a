/*
 * Picks a transducer's value from a per-transducer triple, and looks up the occlusion effect of a
 * masker at a frequency.
 */
#include "rulebook/CoachSettings.h"

#include <algorithm>

std::int16_t CoachSettings::PerTransducer::Of(Expected::Transducer Transducer) const {
    switch (Transducer) {
    case Expected::Transducer::Earphone:
        return Earphone;
    case Expected::Transducer::Insert:
        return Insert;
    case Expected::Transducer::Bone:
        break;
    }
    // Bone, and any value outside the three enumerators, takes the bone value.
    return Bone;
}

std::int16_t CoachSettings::OcclusionOf(Expected::Transducer Masker, std::int16_t Frequency) const {
    const auto found = std::find_if(OcclusionEffect.begin(), OcclusionEffect.end(),
                                    [&](const Occlusion& At) { return At.Frequency == Frequency; });
    // A frequency absent from the list adds no occlusion; with duplicates, the first entry wins.
    if (found == OcclusionEffect.end()) {
        return 0;
    }
    // Every masker except the insert, bone included, takes the earphone column.
    return Masker == Expected::Transducer::Insert ? found->Insert : found->Earphone;
}
