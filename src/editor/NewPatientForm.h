#pragma once

#include "base/ControlState.h"

#include <string>

// Every control of the new patient dialog, listed once: its kind, its name (the state's member, its
// entry in List() and its widget's object name) and what it shows at first.
#define ORVIK_NEW_PATIENT_CONTROLS(X) \
    X(ControlState, Label3, {.Caption = "Enter name for patient (max, 32 char)"}) \
    X(ControlState, NewPatientText) \
    X(ControlState, NameLength, {.Caption = "0 of 32 characters"}) /* the room the name takes */ \
    X(ControlState, Label1, {.Caption = "Enter password"}) \
    X(ControlState, Password1Text) /* every character shown as "*" */ \
    X(ControlState, Label2, {.Caption = "Repeat password"}) \
    X(ControlState, Password2Text) /* every character shown as "*" */ \
    X(ControlState, cmdOK, {.Caption = "&OK"}) /* default button: the Enter key presses it */ \
    X(ControlState, cmdCancel, {.Caption = "&Cancel"}) /* cancel button: the Esc key presses it */

// The names the view of the new patient dialog gives its widgets, one for each control of the list.
namespace NewPatientControlNames {
#define ORVIK_NAME(Type, Name, ...) inline constexpr char Name[] = #Name;
ORVIK_NEW_PATIENT_CONTROLS(ORVIK_NAME)
#undef ORVIK_NAME
} // namespace NewPatientControlNames

// The new patient dialog: asks for the name of a patient the editor is about to save and, when
// asked to, for its password entered twice. It touches no patient and no file; it only leaves a
// result text (see NewPatientResult) for the editor to read once it has hidden itself.
class NewPatientForm {
public:
    // Opening the dialog afresh, all entries empty; without AskPassword only the name is asked.
    explicit NewPatientForm(bool AskPassword);

    struct NewPatientControls {
        ControlState Window{.Caption = "Save New Patient"};

#define ORVIK_MEMBER(Type, Name, ...) Type Name __VA_ARGS__;
        ORVIK_NEW_PATIENT_CONTROLS(ORVIK_MEMBER)
#undef ORVIK_MEMBER

        // Every control under its name; the dialog under "NewPatientForm".
        ControlList List() const;
    };

    const NewPatientControls& Controls() const { return m_Controls; }
    ControlList ListControls() const { return m_Controls.List(); }
    // Whether a password is asked, as the editor's AskPassword was at the opening.
    bool PasswordMode() const { return m_PasswordMode; }
    // True once OK or Cancel has hidden the dialog; the result text is then final.
    bool Hidden() const { return m_Hidden; }
    // Empty until the dialog hides itself.
    const std::string& ResultText() const { return m_ResultText; }

    void NewPatientTextChange(const std::string& Text);
    void Password1TextChange(const std::string& Text);
    void Password2TextChange(const std::string& Text);
    // The name must be one the file holds as it is (PatientNameRules), and the two password
    // entries must agree and be long enough; otherwise the user is told and the dialog stays
    // open with its entries as they are.
    void cmdOKClick();
    // Also what closing the dialog through its window frame does.
    void cmdCancelClick();

private:
    NewPatientControls m_Controls;
    bool m_PasswordMode;
    bool m_Hidden = false;
    std::string m_ResultText;
};
