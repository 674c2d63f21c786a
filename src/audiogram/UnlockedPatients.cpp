/*
 * Remembers shown protected patients by name and check number; unprotected patients need no entry,
 * since ValuesMayShow always admits them.
 */
#include "audiogram/UnlockedPatients.h"

#include "patient/Patient.h"

void UnlockedPatients::Add(const Patient& Shown) {
    if (Shown.GetProtected()) {
        m_Unlocked.emplace(Shown.GetPatientName(), Shown.GetCheckNumber());
    }
}

bool UnlockedPatients::ValuesMayShow(const Patient& Tested) const {
    return !Tested.GetProtected() ||
           m_Unlocked.contains({Tested.GetPatientName(), Tested.GetCheckNumber()});
}
