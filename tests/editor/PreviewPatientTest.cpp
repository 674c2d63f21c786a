/*
 * Tests PatientFromBoxes, which reads the parameter box captions over a copy of a given patient
 * and returns a DescribedPatient: a Value when every box describes a valid number, otherwise no
 * Value and a Problem text naming the first offending box with its label and frequency.
 * BoxesShowing builds controls filled exactly as showing a patient fills them, so any box a test
 * leaves alone reads back as that patient's value. Box returns a writable reference to one caption
 * so a case can change a single cell.
 */
#include "editor/PreviewPatient.h"

#include <gtest/gtest.h>

namespace {

// The boxes as showing a patient fills them.
PatientEditorControls BoxesShowing(const Patient& Shown) {
    // Each caption is what ParameterRows Show gives for the shown patient, so an unchanged box
    // reads back to the same value.
    PatientEditorControls controls;
    for (std::size_t row = 0; row < ParameterRowCount; ++row) {
        for (std::int16_t column = 0; column < modSim::GridSize; ++column) {
            controls.ParameterBoxes[row][static_cast<std::size_t>(column)].Caption =
                ParameterRows()[row].Show(Shown, column);
        }
    }
    return controls;
}

// ParameterRowIndex maps the array name to its row; the column indexes within that row.
std::string& Box(PatientEditorControls& Controls, const char* Name, std::int16_t Column) {
    return Controls.ParameterBoxes[ParameterRowIndex(Name)][static_cast<std::size_t>(Column)]
        .Caption;
}

TEST(PreviewPatient, ReadsTheBoxesOverTheShownPatient) {
    Patient shown;
    shown.SetPatientName("Shown");
    PatientEditorControls controls = BoxesShowing(shown);
    // The leading blank is accepted.
    Box(controls, "txtLeftThreshold", 1) = " 45";
    Box(controls, "txtRightCentralSlope", 7) = "0.75";
    Box(controls, "txtRightWidth", 2) = "2.5";

    const DescribedPatient described = PatientFromBoxes(controls, shown);
    ASSERT_TRUE(described.Value.has_value()) << described.Problem;
    EXPECT_EQ(described.Problem, "");
    EXPECT_EQ(described.Value->GetLabsThreshSignal(1), 45);
    EXPECT_EQ(described.Value->GetLabsThreshSignal(0), 10);
    EXPECT_FLOAT_EQ(described.Value->GetRcentMaskSlope(7), 0.75f);
    EXPECT_EQ(described.Value->GetRfnWidth(2), 2); // half to even, as OK stores it
    EXPECT_EQ(described.Value->GetPatientName(), shown.GetPatientName());
    // The shown patient itself is untouched, so PatientFromBoxes works on a copy of it.
    EXPECT_EQ(shown.GetLabsThreshSignal(1), 10);
}

// Each case changes one box of a default patient. Out-of-range, non-numeric and blank text all
// give no Value. Unlike OK, which reads "12abc" as 12, a trailing non-digit here is a problem.
TEST(PreviewPatient, TellsTheFirstBoxThatDescribesNoValue) {
    struct Case {
        const char* Name;
        std::int16_t Column;
        const char* Text;
        const char* Problem;
    };
    const Case cases[] = {
        {"txtLeftThreshold", 1, "130",
         "Left threshold at 500 Hz must be a number between -10 and 120"},
        {"txtLeftThreshold", 1, "5x", "Left threshold at 500 Hz: \"5x\" is not a number"},
        {"txtEarphoneLtoR", 7, " ", "Earphone left-to-right at 8000 Hz is empty"},
        {"txtLeftCentralSlope", 0, "1.01",
         "Left central masking slope at 250 Hz must be a number between 0 and 1.0"},
    };
    for (const Case& c : cases) {
        PatientEditorControls controls = BoxesShowing(Patient());
        Box(controls, c.Name, c.Column) = c.Text;
        const DescribedPatient described = PatientFromBoxes(controls, Patient());
        EXPECT_FALSE(described.Value.has_value());
        EXPECT_EQ(described.Problem, c.Problem);
    }
}

// Column 1 holds a bad threshold and column 0 a bad NOHL. The NOHL is reported because every row
// of column 0 is checked before column 1.
TEST(PreviewPatient, ChecksColumnByColumnAsOkDoes) {
    PatientEditorControls controls = BoxesShowing(Patient());
    Box(controls, "txtLeftThreshold", 1) = "200";
    Box(controls, "txtLboneNOHL", 0) = "200";
    EXPECT_EQ(PatientFromBoxes(controls, Patient()).Problem,
              "L bone NOHL at 250 Hz must be a number between 0 and 100");
}

} // namespace
