#include "TestConsoleServices.h"

void TestConsoleServices::ShowPatientEditor(Patient& CurrentPatient,
                                            const std::string& DatabasePath) {
    if (PatientEditor) {
        PatientEditor(CurrentPatient);
    } else {
        QtConsoleServices::ShowPatientEditor(CurrentPatient, DatabasePath);
    }
}
