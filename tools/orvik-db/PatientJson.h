#pragma once

#include "editor/ParameterRows.h"
#include "patient/Patient.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Patients as JSON for tutors to keep, move and edit by hand. A patient is an object whose keys
// are the stems of its accessors: PatientName, Protected, CheckNumber, DifficultyLevel,
// ShowStatus, Comments, and one array of eight values (250 to 8000 Hz) per parameter, e.g.
// "RabsThreshSignal": [30, 30, 30, 30, 30, 30, 30, 30]. The document is an object holding the
// patients under "Patients".
namespace PatientJson {

// The document of Patients, one key per line and each parameter's eight values on one line.
std::string Document(const std::vector<Patient>& Patients);

// A document (or a patient) that cannot be taken in, with what is wrong and where.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A patient as a document gives it, before the editor's range check: the fields other than the
// parameters already in place, and the numbers of each parameter the object names, by its row
// in ParameterRows(). A parameter the object leaves out keeps a new patient's values.
struct PatientValues {
    Patient Fields;
    std::array<std::optional<std::array<double, 8>>, ParameterRowCount> Parameters;
};

// Reads a document: its structure, keys and value types. Throws Refused.
std::vector<PatientValues> Parse(const std::string& Text);

} // namespace PatientJson
