// verify: every patient of a file through the checks that reading it applies.
#include "Commands.h"
#include "Counted.h"
#include "ExitCodes.h"
#include "PatientFile.h"
#include "base/FileError.h"

#include <ostream>

namespace {

// Reads one patient into a throwaway record only for its result; a FileError is reported on Err
// and counted as Failed, so one bad record does not end the run.
PatientFile::ReadResult Verified(const ToolContext& Context, const std::string& File,
                                 std::int16_t Number) {
    try {
        Patient patient;
        return PatientFile::ReadPatient(File, Number, patient);
    } catch (const FileError& error) {
        Context.Err << "orvik-db: " << error.what() << "\n";
        return PatientFile::ReadResult::Failed;
    }
}

} // namespace

int VerifyFile(const ToolContext& Context, const std::string& File) {
    // Without a count there is nothing to walk, so the file is rejected before any patient is
    // read.
    const std::optional<std::int16_t> count = PatientFile::CountPatients(File, Context.Messages);
    if (!count) {
        Context.Out << File << ": not a sound patient database\n"; // the messages said why
        return ExitCodes::Failed;
    }
    int damaged = 0;
    int deleted = 0;
    // Patient numbers run from 1 to the count inclusive.
    for (std::int16_t number = 1; number <= *count; ++number) {
        const PatientFile::ReadResult result = Verified(Context, File, number);
        // A bool adds 0 or 1, tallying each outcome.
        damaged += result == PatientFile::ReadResult::Failed;
        deleted += result == PatientFile::ReadResult::Deleted;
        constexpr const char* Verdicts[] = {"sound", "deleted", "damaged"};
        Context.Out << "patient " << number << ": " << Verdicts[static_cast<int>(result)] << "\n";
    }
    Context.Out << File << ": " << Patients(static_cast<std::size_t>(*count)) << ", " << deleted
                << " deleted, " << damaged << " damaged\n";
    // Deleted patients do not fail the run; only damaged ones do.
    return damaged == 0 ? ExitCodes::Success : ExitCodes::Failed;
}
