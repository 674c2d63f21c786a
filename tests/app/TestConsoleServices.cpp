/*
 * Lets a test take over the patient editor: with PatientEditor set, the patient is edited in place
 * and true returned as for OK; otherwise the Qt services' own editor opens.
 */
#include "TestConsoleServices.h"

bool TestConsoleServices::ShowPatientEditor(Patient& CurrentPatient,
                                            const std::string& DatabasePath,
                                            DatabaseAccess Access,
                                            const std::string& CopyProposal) {
    if (PatientEditor) {
        PatientEditor(CurrentPatient);
        return true; // as confirmed with OK
    }
    return QtConsoleServices::ShowPatientEditor(CurrentPatient, DatabasePath, Access,
                                                CopyProposal);
}
