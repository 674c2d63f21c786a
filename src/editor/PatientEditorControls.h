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

// The controls of the patient editor with what they show before the first patient is shown. The
// member names are the control names a toolkit gives its widgets.
struct PatientEditorControls {
    ControlState Window{.Caption = "Patients"};   // the title, beside the program's name
    ControlState cmdOK{.Caption = "&OK"};         // default button: the Enter key presses it
    ControlState cmdCancel{.Caption = "&Cancel"}; // cancel button: the Esc key presses it
    ControlState SSTab1{.Entries = {PatientEditorPages.begin(), PatientEditorPages.end()},
                        .SelectedEntry = 0};

    // Page "Patient". PatientList is a combo box: Entries are the patients of the file, Caption
    // the text of its editable line.
    ControlState PatientList{.ToolTip = "Patient description"};
    ControlState PatientIndexLabel{.ToolTip = "Index number in file"};
    ControlState PasswordCheck{.Caption = "Password enabled",
                               .ToolTip = "Check to enable password"};
    ControlState PasswordText{.ToolTip = "Password"}; // every character shown as "*"
    ControlState cmdEnterPassword{.Caption = "&Enter", .ToolTip = "Click to enter password"};
    ControlState DifficultyList{.ToolTip = "Rated difficulty"};
    ControlState ShowStatusLineCheck{.Caption = "Show status line on main screen",
                                     .ToolTip = "Check to enable status line info"};
    ControlState CommentsFrame{.Caption = "Comments"};
    ControlState txtComments; // multi-line; Ctrl+Enter types a line break, Enter presses OK
    ControlState cmdSavePatient{.Caption = "&Save as new patient",
                                .ToolTip = "Add current data as new patient"};
    ControlState cmdDeletePatient{.Caption = "&Delete Patient",
                                  .ToolTip = "Mark patient as deleted"};
    ControlState cmdUnDeletePatient{.Caption = "&Undelete Patient",
                                    .ToolTip = "Restore patient marked deleted"};

    // Pages "Transmission" and "NOHL".
    ControlState cmdEqualise{.Caption = "&Equalise to earphone"};
    ControlState cmdEqualise2{.Caption = "&Equalise to earphone"};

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
