// From the patient editor's boxes to a patient: the range check and the copy.
#include "database/DatabaseFormat.h"
#include "database/DeletedPatient.h"
#include "base/NumberText.h"
#include "database/PatientRecord.h"
#include "base/UserInterface.h"
#include "editor/EditorText.h"
#include "editor/SelectAllText.h"
#include "editor/frmPatient.h"

bool frmPatient::FieldsInRange() {
    // Column by column, and within a column row by row in check order: the first value out of
    // range is the one reported.
    for (std::int16_t column = 0; column < 8; ++column) {
        for (const std::size_t row : ParameterCheckOrder()) {
            const ParameterRow& parameter = ParameterRows()[row];
            const ControlState& box =
                m_State.Controls.ParameterBoxes[row][static_cast<std::size_t>(column)];
            if (!parameter.InRange(NumberText::Read(box.Caption))) {
                ShowRangeError(parameter.MessageName, parameter.LowerText, parameter.UpperText);
                SelectField(row, column);
                return false;
            }
        }
    }
    return true;
}

bool frmPatient::CopyFormToPatient(Patient& Target) {
    if (!FieldsInRange()) {
        return false;
    }
    StoreForm(Target);
    return true;
}

void frmPatient::StoreForm(Patient& Target) const {
    const PatientEditorControls& controls = m_State.Controls;
    for (std::int16_t column = 0; column < 8; ++column) {
        for (const std::size_t row : ParameterCheckOrder()) {
            const ControlState& box =
                controls.ParameterBoxes[row][static_cast<std::size_t>(column)];
            ParameterRows()[row].Store(Target, column, NumberText::Read(box.Caption));
        }
    }
    Target.SetPatientName(controls.PatientList.Caption);
    Target.SetProtected(controls.PasswordCheck.Checked);
    // The check number of the patient read from the file travels unchanged.
    Target.SetCheckNumberDirect(m_State.EditorPatient.GetCheckNumber());
    Target.SetDifficultyLevel(ChosenDifficulty());
    Target.SetShowStatus(controls.ShowStatusLineCheck.Checked);
}

std::vector<std::byte> frmPatient::ShownRecord() const {
    Patient shown = m_State.EditorPatient;
    StoreForm(shown);
    shown.SetComments(m_State.Controls.txtComments.Caption);
    return PatientRecord::Encode(shown, DatabaseFormat::CurrentVersion);
}

bool frmPatient::ShownDiffersFromRecord() const {
    const ControlState& list = m_State.Controls.PatientList;
    // A name typed into the list renames the record shown last.
    const bool withRecord = list.SelectedEntry == NoIndex ? RecordCount() > 0
                                                          : list.SelectedEntry < RecordCount();
    return withRecord && EditorText::Trimmed(m_State.EditorPatient.GetPatientName()) !=
                             DeletedPatientName &&
           ShownRecord() != m_State.RecordAsShown;
}

void frmPatient::ShowRangeError(const std::string& Name, const std::string& Lower,
                                const std::string& Upper) {
    Ui::AskUser(Name + " must be a number between " + Lower + " and " + Upper,
                       Ui::StyleStopOk, Ui::ApplicationTitle);
}

// The tutor is taken to the offending value, ready to type over it.
void frmPatient::SelectField(std::size_t Row, std::int16_t Column) {
    const ParameterRow& parameter = ParameterRows()[Row];
    m_State.Controls.SSTab1.SelectedEntry = PatientEditorPageIndex(parameter.Page);
    SelectAllText(m_State.Controls.ParameterBoxes[Row][static_cast<std::size_t>(Column)]);
    m_State.FocusRequest = ControlAddress{parameter.BoxName, Column};
}

std::int16_t frmPatient::ChosenDifficulty() const {
    const std::int16_t chosen = m_State.Controls.DifficultyList.SelectedEntry;
    return chosen == NoIndex ? m_State.EditorPatient.GetDifficultyLevel() : chosen;
}
