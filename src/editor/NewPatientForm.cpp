/*
 * Holds the new patient dialog's control states and turns OK or Cancel into the result text the
 * editor reads. The change handlers copy typed text into a caption only while TakesInput allows
 * it. cmdOKClick checks the name first, then whether the passwords match, then their length, and
 * only when all three pass does it compose the result and set m_Hidden. Cancel stores
 * NewPatientResult::Cancel.
 */
#include "editor/NewPatientForm.h"

#include "base/UserInterface.h"
#include "editor/EditorText.h"
#include "editor/NewPatientResult.h"
#include "editor/PatientNameRules.h"
#include "base/Utf8Text.h"

// Label and entry of both passwords are hidden unless a password is asked; their captions then
// stay empty.
NewPatientForm::NewPatientForm(bool AskPassword) : m_PasswordMode(AskPassword) {
    for (ControlState* control : {&m_Controls.Label1, &m_Controls.Password1Text, &m_Controls.Label2,
                                  &m_Controls.Password2Text}) {
        control->Visible = m_PasswordMode;
    }
}

void NewPatientForm::NewPatientTextChange(const std::string& Text) {
    if (TakesInput(m_Controls.NewPatientText)) {
        m_Controls.NewPatientText.Caption = Text;
        // The counter follows every accepted change of the name, counted by PatientNameRules
        // rather than by bytes.
        m_Controls.NameLength.Caption = PatientNameRules::Count(Text);
    }
}

void NewPatientForm::Password1TextChange(const std::string& Text) {
    if (TakesInput(m_Controls.Password1Text)) {
        m_Controls.Password1Text.Caption = Text;
    }
}

void NewPatientForm::Password2TextChange(const std::string& Text) {
    if (TakesInput(m_Controls.Password2Text)) {
        m_Controls.Password2Text.Caption = Text;
    }
}

void NewPatientForm::cmdOKClick() {
    // A name problem is reported before any password check, so a bad name with bad passwords shows
    // only the name's message.
    if (const std::string problem = PatientNameRules::Problem(m_Controls.NewPatientText.Caption);
        !problem.empty()) {
        Ui::ShowWarning(problem);
        return;
    }
    std::string password;
    if (m_PasswordMode) {
        password = m_Controls.Password1Text.Caption;
        // The match first: two different short entries are told that they differ.
        if (password != m_Controls.Password2Text.Caption) {
            Ui::ShowWarning("Passwords do not match. Please re-enter");
            return;
        }
        // Utf8Text::Length counts characters, so a five-letter password with accented letters
        // passes although it is longer in bytes.
        if (Utf8Text::Length(password) < EditorText::MinimumPasswordLength) {
            Ui::ShowWarning("Password must be at least 5 characters long");
            return;
        }
    }
    // Without password mode the password is empty and the result text starts with the separator.
    // The name is trimmed only here, after the checks.
    m_ResultText = NewPatientResult::Compose(
        EditorText::UpperCase(password), EditorText::Trimmed(m_Controls.NewPatientText.Caption));
    m_Hidden = true;
}

void NewPatientForm::cmdCancelClick() {
    // Cancel carries no separator, so Parse gives nothing and no patient is made.
    m_ResultText = NewPatientResult::Cancel;
    m_Hidden = true;
}

ControlList NewPatientForm::NewPatientControls::List() const {
    ControlList list;
    list.Add("NewPatientForm", Window);
// Each control of ORVIK_NEW_PATIENT_CONTROLS is added under its own member name.
#define ORVIK_LIST_ENTRY(Type, Name, ...) list.Add(#Name, Name);
    ORVIK_NEW_PATIENT_CONTROLS(ORVIK_LIST_ENTRY)
#undef ORVIK_LIST_ENTRY
    return list;
}
