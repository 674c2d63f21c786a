#include "TestConsoleServices.h"

void TestConsoleServices::ShowPatientEditor(Patient& CurrentPatient, const std::string&) {
    PatientEditor(CurrentPatient);
}
