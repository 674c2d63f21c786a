/*
 * Builds the CSV export as one string: a header of fixed field names followed by one column per
 * parameter and frequency, then one CRLF-terminated row per patient in the order given. Header and
 * rows both expand the same ORVIK_PATIENT_PARAMETERS list in the same order, which keeps each cell
 * under its column name.
 */
#include "PatientCsv.h"

#include "ExactNumber.h"
#include "base/CsvText.h"
#include "editor/ParameterRows.h"

namespace PatientCsv {
namespace {

std::string Flag(bool Value) {
    return Value ? "true" : "false";
}

std::string Number(std::int16_t Value) {
    return std::to_string(Value);
}

// Float parameters go through ExactNumber::Text; each getter's return type chooses between this
// and the int16_t overload.
std::string Number(float Value) {
    return ExactNumber::Text(Value);
}

std::string Header() {
    std::string header =
        "Number,PatientName,Protected,CheckNumber,DifficultyLevel,ShowStatus,Comments";
// For each parameter stem, one column per frequency caption, e.g. RabsThreshSignal_250 through
// RabsThreshSignal_8000.
#define ORVIK_PARAMETER_COLUMNS(Stem, Type, Default, InterpolatedSuffix)                           \
    for (const char* frequency : FrequencyCaptions()) {                                            \
        header += std::string(",") + #Stem + "_" + frequency;                                      \
    }
    ORVIK_PATIENT_PARAMETERS(ORVIK_PARAMETER_COLUMNS)
#undef ORVIK_PARAMETER_COLUMNS
    return header + "\r\n";
}

void AddCell(std::string& Row, const std::string& Cell) {
    Row += ',';
    Row += Cell;
}

std::string Row(const PatientFile::NumberedPatient& Entry) {
    const Patient& source = Entry.Value;
    std::string row = std::to_string(Entry.Number);
    // Name and comments go through CsvText::Field because they may hold commas or line breaks; the
    // name loses its padding blanks first.
    for (const std::string& cell :
         {CsvText::Field(PatientFile::ShortName(source)), Flag(source.GetProtected()),
          std::to_string(source.GetCheckNumber()), std::to_string(source.GetDifficultyLevel()),
          Flag(source.GetShowStatus()), CsvText::Field(source.GetComments())}) {
        AddCell(row, cell);
    }
// The row writes GridSize cells per parameter while the header writes one per caption; the two
// counts must agree for the cells to line up.
#define ORVIK_PARAMETER_CELLS(Stem, Type, Default, InterpolatedSuffix)                             \
    for (std::int16_t index = 0; index < modSim::GridSize; ++index) {                              \
        AddCell(row, Number(source.Get##Stem(index)));                                             \
    }
    ORVIK_PATIENT_PARAMETERS(ORVIK_PARAMETER_CELLS)
#undef ORVIK_PARAMETER_CELLS
    return row + "\r\n";
}

} // namespace

std::string Table(const std::vector<PatientFile::NumberedPatient>& Patients) {
    std::string table = Header();
    for (const PatientFile::NumberedPatient& entry : Patients) {
        table += Row(entry);
    }
    return table;
}

} // namespace PatientCsv
