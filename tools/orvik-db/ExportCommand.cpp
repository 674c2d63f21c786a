// export: the live patients of a file as JSON or CSV.
#include "Commands.h"
#include "ExitCodes.h"
#include "PatientCsv.h"
#include "PatientFile.h"
#include "PatientJson.h"

#include <cerrno>
#include <cstring>
#include <fstream>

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
    std::ofstream out(*Output, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        Context.Err << "orvik-db: cannot write " << *Output << ": " << std::strerror(errno) << "\n";
        return ExitCodes::Failed;
    }
    return ExitCodes::Success;
}
