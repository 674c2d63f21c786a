/*
 * Appends patients to a database file only after checking that the index has room for all of them,
 * first creating an empty file when asked and the file is missing. Refusals and failures are
 * reported on the context's error stream and returned as exit codes.
 */
#include "AppendPatients.h"

#include "Counted.h"
#include "ExitCodes.h"
#include "PatientFile.h"
#include "database/DatabaseFormat.h"

#include <filesystem>

int AppendPatients(const ToolContext& Context, const std::string& File,
                   const std::vector<Patient>& NewPatients, bool Create) {
    std::error_code error;
    if (Create && !std::filesystem::exists(File, error) && Patient().WriteFileIndex(File) != 0) {
        return ExitCodes::Failed;
    }
    const std::optional<std::int16_t> count = PatientFile::CountPatients(File, Context.Messages);
    if (!count) {
        return ExitCodes::Failed;
    }
    // Room is the index capacity minus the current count; with 3 free slots and 4 new patients,
    // nothing is written and Refused is returned.
    const std::size_t room = static_cast<std::size_t>(DatabaseFormat::IndexCapacity - *count);
    if (NewPatients.size() > room) {
        Context.Err << "orvik-db: " << File << " has room for " << room << " more, not for "
                    << Patients(NewPatients.size()) << "\n";
        return ExitCodes::Refused;
    }
    for (std::size_t added = 0; added < NewPatients.size(); ++added) {
        if (NewPatients[added].AddPatientToFile(File) != 0) {
            Ui::ShowWarning("Error adding new patient to database file");
            // Patients appended before the failing one stay in the file, and this line tells how
            // many there were.
            Context.Err << "orvik-db: " << added << " of " << Patients(NewPatients.size())
                        << " added before the failure\n";
            return ExitCodes::Failed;
        }
    }
    Context.Out << "Added " << Patients(NewPatients.size()) << " to " << File << "\n";
    return ExitCodes::Success;
}
