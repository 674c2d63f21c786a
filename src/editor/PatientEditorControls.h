#pragma once

#include "base/ControlState.h"
#include "editor/ParameterRows.h"

#include <array>
#include <cstdint>
#include <string_view>

// The tab pages of the patient editor, in order; the first is shown when the editor opens.
inline constexpr std::array<const char*, 6> PatientEditorPages{
    "Patient", "Thresholds", "Periph masking", "Central masking", "Transmission", "NOHL"};

// Index of the page of that caption in PatientEditorPages; std::out_of_range for none.
std::int16_t PatientEditorPageIndex(std::string_view Caption);

// Captions of the editor's unnamed frames and labels, which nothing changes. The frames and row
// labels of the parameter grid are in ParameterRows(), its column captions in
// FrequencyCaptions().
namespace PatientEditorCaptions {
inline constexpr const char* SelectedPatientFrame = "Selected patient";
inline constexpr const char* PatientListLabel = "Patient index, name";
inline constexpr const char* PasswordLabel = "Password";
inline constexpr const char* DifficultyLabel = "Difficulty";
inline constexpr const char* FrequencyAxis = "Frequency (Hz)";
} // namespace PatientEditorCaptions

// Every control of the patient editor but its parameter boxes, listed once: its kind, its name
// (the state's member, its entry in List() and its widget's object name) and what it shows before
// the first patient is shown.
#define ORVIK_PATIENT_EDITOR_CONTROLS(X) \
    X(ControlState, cmdOK, {.Caption = "&OK"}) /* default button: the Enter key presses it */ \
    X(ControlState, cmdCancel, {.Caption = "&Cancel"}) /* cancel button: Esc presses it */ \
    X(ControlState, SSTab1, {.Entries = {PatientEditorPages.begin(), PatientEditorPages.end()}, \
        .SelectedEntry = 0}) \
 \
    /* Page "Patient". PatientList is a combo box: Entries are the patients of the file, */ \
    /* Caption the text of its editable line. */ \
    X(ControlState, PatientList, {.ToolTip = "Patient description"}) \
    X(ControlState, PatientIndexLabel, {.ToolTip = "Index number in file"}) \
    X(ControlState, PasswordCheck, {.Caption = "Password enabled", \
        .ToolTip = "Check to enable password"}) \
    X(ControlState, PasswordText, {.ToolTip = "Password"}) /* every character shown as "*" */ \
    X(ControlState, cmdEnterPassword, {.Caption = "&Enter", \
        .ToolTip = "Click to enter password"}) \
    X(ControlState, DifficultyList, {.ToolTip = "Rated difficulty"}) \
    X(ControlState, ShowStatusLineCheck, {.Caption = "Show status line on main screen", \
        .ToolTip = "Check to enable status line info"}) \
    X(ControlState, CommentsFrame, {.Caption = "Comments"}) \
    /* Multi-line: Ctrl+Enter types a line break, Enter presses OK. */ \
    X(ControlState, txtComments) \
    X(ControlState, cmdSavePatient, {.Caption = "&Save as new patient", \
        .ToolTip = "Add current data as new patient"}) \
    X(ControlState, cmdDeletePatient, {.Caption = "&Delete Patient", \
        .ToolTip = "Mark patient as deleted"}) \
    X(ControlState, cmdUnDeletePatient, {.Caption = "&Undelete Patient", \
        .ToolTip = "Restore patient marked deleted"}) \
    X(ControlState, cmdCopyTo, {.Caption = "Cop&y to\u2026", \
        .ToolTip = "Add this patient, as stored, to another database file", .Enabled = false}) \
 \
    /* Pages "Transmission" and "NOHL". */ \
    X(ControlState, cmdEqualise, {.Caption = "&Equalise to earphone"}) \
    X(ControlState, cmdEqualise2, {.Caption = "&Equalise to earphone"})

// The names the patient editor's view gives its widgets, one for each control of the list.
namespace PatientEditorControlNames {
#define ORVIK_NAME(Type, Name, ...) inline constexpr char Name[] = #Name;
ORVIK_PATIENT_EDITOR_CONTROLS(ORVIK_NAME)
#undef ORVIK_NAME
} // namespace PatientEditorControlNames

// The controls of the patient editor with what they show before the first patient is shown.
struct PatientEditorControls {
    ControlState Window{.Caption = "Patients"};   // the title, beside the program's name

#define ORVIK_MEMBER(Type, Name, ...) Type Name __VA_ARGS__;
    ORVIK_PATIENT_EDITOR_CONTROLS(ORVIK_MEMBER)
#undef ORVIK_MEMBER

    // The 240 parameter boxes: one array of eight, in frequency column order, per row of
    // ParameterRows() and in its order, named after the row's BoxName.
    std::array<ControlArray<8>, ParameterRowCount> ParameterBoxes = AllBoxesShowing("0");

    // The boxes of the row named BoxName; std::out_of_range for a name no row has.
    ControlArray<8>& Boxes(std::string_view BoxName);
    const ControlArray<8>& Boxes(std::string_view BoxName) const;

    // Every control under its name; the dialog under "frmPatient".
    ControlList List() const;

    bool operator==(const PatientEditorControls&) const = default;

private:
    static std::array<ControlArray<8>, ParameterRowCount> AllBoxesShowing(const char* Text);
};
