#include "rulebook/CoachSettings.h"

#include <algorithm>

std::int16_t CoachSettings::Attenuation(Expected::Transducer Transducer) const {
    switch (Transducer) {
    case Expected::Transducer::Earphone:
        return EarphoneAttenuation;
    case Expected::Transducer::Insert:
        return InsertAttenuation;
    case Expected::Transducer::Bone:
        break;
    }
    return 0;
}

std::int16_t CoachSettings::OcclusionOf(Expected::Transducer Masker, std::int16_t Frequency) const {
    const auto found = std::find_if(OcclusionEffect.begin(), OcclusionEffect.end(),
                                    [&](const Occlusion& At) { return At.Frequency == Frequency; });
    if (found == OcclusionEffect.end()) {
        return 0;
    }
    return Masker == Expected::Transducer::Insert ? found->Insert : found->Earphone;
}

std::int16_t CoachSettings::ShadowOf(Expected::Transducer Transducer) const {
    switch (Transducer) {
    case Expected::Transducer::Earphone:
        return ShadowEarphone;
    case Expected::Transducer::Insert:
        return ShadowInsert;
    case Expected::Transducer::Bone:
        break;
    }
    return ShadowBone;
}
