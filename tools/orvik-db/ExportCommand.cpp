// export: the live patients of a file as JSON or CSV.
#include "Commands.h"
#include "ExitCodes.h"
#include "PatientCsv.h"
#include "PatientFile.h"
#include "PatientJson.h"

#include "database/AtomicFile.h"

#include <stdexcept>

namespace {

std::string Exported(const std::vector<PatientFile::NumberedPatient>& Patients,
                     ExportFormat Format) {
    if (Format == ExportFormat::Csv) {
        return PatientCsv::Table(Patients);
    }
    std::vector<Patient> patients;
    for (const PatientFile::NumberedPatient& entry : Patients) {
        patients.push_back(entry.Value);
    }
    return PatientJson::Document(patients);
}

} // namespace

int ExportPatients(const ToolContext& Context, const std::string& File, ExportFormat Format,
                   const std::optional<std::string>& Output) {
    const auto patients = PatientFile::LivePatients(File, Context.Messages);
    if (!patients) {
        return ExitCodes::Failed;
    }
    const std::string text = Exported(*patients, Format);
    if (!Output) {
        Context.Out << text;
        return ExitCodes::Success;
    }
    // Written whole beside the target and then put in its place: an export cut short leaves the
    // file that was there, never half a new one.
    try {
        AtomicFile::Write(*Output, text);
    } catch (const std::runtime_error& Error) {
        Context.Err << "orvik-db: " << Error.what() << "\n";
        return ExitCodes::Failed;
    }
    return ExitCodes::Success;
}
