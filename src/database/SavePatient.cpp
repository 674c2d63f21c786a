// The bare dump of a patient's per-frequency values.
#include "database/FileSteps.h"
#include "database/PatientRecord.h"
#include "patient/Patient.h"

namespace {

// The dump has the 56-byte frequency blocks of the layouts without the NOHL fields.
constexpr std::int16_t DumpLayoutVersion = 3;

// The dump asks the user nothing: every file error goes to the caller.
std::int16_t PassEveryErrorOn(std::int16_t) {
    return FileErrors::FileActionPassOn;
}

} // namespace

void Patient::SavePatient(const std::string& FilePathname) const {
    FileSteps steps(FilePathname, &PassEveryErrorOn);
    steps.OpenForWrite();
    steps.Write(0, PatientRecord::EncodeFrequencyBlocks(*this, DumpLayoutVersion));
    steps.Close();
}
