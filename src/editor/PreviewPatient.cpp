/*
 * Reads the parameter boxes into a copy of the shown patient and stops with a message at the first
 * box that is blank, is not a number or is out of range.
 */
#include "editor/PreviewPatient.h"

#include "base/NumberText.h"

DescribedPatient PatientFromBoxes(const PatientEditorControls& Controls, const Patient& Shown) {
    DescribedPatient described{Shown, {}};
    // Columns are outermost: every row is checked at 250 Hz, in check order, before any row at the
    // next frequency.
    for (std::int16_t column = 0; column < modSim::GridSize; ++column) {
        for (const std::size_t row : ParameterCheckOrder()) {
            const ParameterRow& parameter = ParameterRows()[row];
            const std::string& text =
                Controls.ParameterBoxes[row][static_cast<std::size_t>(column)].Caption;
            const std::string where = std::string(parameter.MessageName) + " at " +
                                      FrequencyCaptions()[static_cast<std::size_t>(column)] + " Hz";
            if (!NumberText::IsNumber(text)) {
                // Only spaces, tabs and newlines count as blank, so "" and "  " are reported as
                // empty, while "5x" is quoted.
                const bool blank = text.find_first_not_of(" \t\n") == std::string::npos;
                return {std::nullopt,
                        where + (blank ? " is empty" : ": \"" + text + "\" is not a number")};
            }
            const double value = NumberText::Read(text);
            if (!parameter.InRange(value)) {
                return {std::nullopt, where + " must be a number between " + parameter.LowerText +
                                          " and " + parameter.UpperText};
            }
            parameter.Store(*described.Value, column, value);
        }
    }
    return described;
}
