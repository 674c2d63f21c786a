/*
 * Checks a target file before a patient is copied into it. A file that is missing is created
 * through DatabaseCreation. A file that is present must have a valid signature and a free index
 * slot before the patient is appended to it. Every refusal is shown to the user as a warning and
 * returns DatabaseFile::Failure.
 */
#include "database/PatientCopy.h"

#include "base/UserInterface.h"
#include "database/DatabaseCreation.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseSignature.h"
#include "database/FilePaths.h"
#include "patient/Patient.h"

namespace PatientCopy {

std::int16_t AddToDatabase(const std::string& Target, const Patient& Copy) {
    // A lookup that cannot tell whether the file exists fails here with no warning of its own.
    switch (FilePaths::LookUpFile(Target)) {
    case FilePaths::FileLookup::Unknown:
        return DatabaseFile::Failure;
    case FilePaths::FileLookup::Absent:
        return DatabaseCreation::CreateIfAbsent(Target, Copy);
    case FilePaths::FileLookup::Present:
        break;
    }
    const std::string refused = "The patient cannot be copied to " + Target + ": ";
    // A non-empty Problem text means the file is not an acceptable patient database, and the text
    // gives the reason after the shared prefix.
    if (const std::string problem = DatabaseSignature::Problem(Target); !problem.empty()) {
        Ui::ShowWarning(refused + problem + ".");
        return DatabaseFile::Failure;
    }
    // Told before the file is locked for the append, which would refuse it in other words.
    DatabaseFormat::SettingsBlock settings{};
    std::int16_t failed = DatabaseFile::Success;
    // Failure is reported through the out-parameter, not through a return value.
    DatabaseFile::ReadFileSettings(Target, settings, failed);
    if (failed != DatabaseFile::Success) {
        return DatabaseFile::Failure;
    }
    // The count is compared with the index capacity before the append, so a full file is told to
    // the user plainly and left untouched.
    if (settings.PatientCount >= DatabaseFormat::IndexCapacity) {
        Ui::ShowWarning(refused + "it is full (128 patients). Choose another file, or a new name "
                                  "for a new database.");
        return DatabaseFile::Failure;
    }
    return Copy.AddPatientToFile(Target);
}

} // namespace PatientCopy
