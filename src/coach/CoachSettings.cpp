/*
 * Picks a transducer's interaural attenuation from the settings; bone, or any value outside the
 * cases, gives 0.
 */
#include "coach/CoachSettings.h"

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
