// import: patients from JSON appended to a file, as the editor's "Save as new patient" appends.
#include "AppendPatients.h"
#include "Commands.h"
#include "ExitCodes.h"
#include "InputText.h"
#include "PatientFile.h"
#include "PatientJson.h"

namespace {

// The editor's range check, column by column and within a column in its check order, with its
// message; then the values stored as the editor stores them.
std::optional<Patient> Checked(const ToolContext& Context, const PatientJson::PatientValues& Values,
                               std::size_t Index) {
    // Starts from the JSON's fixed fields; the grid values are then checked and stored one at a
    // time.
    Patient patient = Values.Fields;
    // Columns are the outer loop and the check order the inner one, so the first value reported is
    // the one the editor would report first.
    for (std::int16_t column = 0; column < modSim::GridSize; ++column) {
        for (const std::size_t row : ParameterCheckOrder()) {
            const ParameterRow& parameter = ParameterRows()[row];
            // A row that the JSON does not give is skipped and keeps the value it already had in
            // Fields.
            if (!Values.Parameters[row]) {
                continue;
            }
            const double value = (*Values.Parameters[row])[static_cast<std::size_t>(column)];
            if (!parameter.InRange(value)) {
                Context.Err << "orvik-db: patient " << Index + 1 << " ("
                            << PatientFile::ShortName(patient) << "), " << parameter.Stem << " at "
                            << FrequencyCaptions()[static_cast<std::size_t>(column)] << " Hz:\n";
                // The location goes to Err first, then the editor's own range message goes through
                // the user interface.
                Ui::AskUser(std::string(parameter.MessageName) + " must be a number between " +
                                parameter.LowerText + " and " + parameter.UpperText,
                            Ui::StyleStopOk, Ui::ApplicationTitle);
                return std::nullopt;
            }
            // A value is stored only after it is found in range, so no out-of-range value reaches
            // the patient.
            parameter.Store(patient, column, value);
        }
    }
    return patient;
}

} // namespace

int ImportPatients(const ToolContext& Context, const std::string& File, const std::string& JsonFile,
                   bool Create) {
    const std::optional<std::string> text = ReadInput(Context, JsonFile);
    if (!text) {
        return ExitCodes::Failed;
    }
    std::vector<Patient> patients;
    try {
        const std::vector<PatientJson::PatientValues> values = PatientJson::Parse(*text);
        for (std::size_t index = 0; index < values.size(); ++index) {
            // The first refused patient ends the import before anything is appended, leaving the
            // file untouched.
            std::optional<Patient> patient = Checked(Context, values[index], index);
            if (!patient) {
                return ExitCodes::Refused;
            }
            patients.push_back(*patient);
        }
    } catch (const PatientJson::Refused& refused) {
        Context.Err << "orvik-db: " << JsonFile << ": " << refused.what() << "\n";
        return ExitCodes::Refused;
    }

    return AppendPatients(Context, File, patients, Create);
}
