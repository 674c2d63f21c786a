// compact: the live patients of a file, in order, copied into a new file.
#include "Commands.h"
#include "ExitCodes.h"
#include "PatientFile.h"
#include "database/NumberText.h"

#include <filesystem>
#include <ostream>

namespace {

bool WriteCopy(const std::vector<PatientFile::NumberedPatient>& Patients,
               const std::string& Output) {
    if (Patient().WriteFileIndex(Output) != 0) {
        return false;
    }
    for (const PatientFile::NumberedPatient& entry : Patients) {
        if (entry.Value.AddPatientToFile(Output) != 0) {
            modCommon::ShowWarning("Error writing patient " +
                                   NumberText::FormatInteger(entry.Number) + " from database file");
            return false;
        }
    }
    return true;
}

} // namespace

int CompactFile(const ToolContext& Context, const std::string& File, const std::string& Output) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Never a file that exists, so neither the original nor anything else is overwritten.
    if (fs::exists(Output, error) || error) {
        Context.Err << "orvik-db: " << Output << " exists already; compact writes a new file\n";
        return ExitCodes::Refused;
    }
    // Everything is read before the new file is made, so a damaged original leaves no new file.
    const auto patients = PatientFile::LivePatients(File, Context.Messages);
    if (!patients) {
        return ExitCodes::Failed;
    }
    try {
        if (!WriteCopy(*patients, Output)) {
            fs::remove(Output, error);
            return ExitCodes::Failed;
        }
    } catch (...) {
        fs::remove(Output, error); // half a copy is of no use to anyone
        throw;
    }
    Context.Out << "Wrote " << patients->size() << " live patients of " << File << " to " << Output
                << "\n";
    return ExitCodes::Success;
}
