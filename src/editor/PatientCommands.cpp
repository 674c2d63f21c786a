// The patient editor's commands: save as new patient, delete, undelete, equalise, OK and Cancel.
#include "base/UserInterface.h"
#include "editor/NewPatientResult.h"
#include "editor/PatientNameRules.h"
#include "editor/frmPatient.h"

#include <array>
#include <utility>

// Deleting and undeleting: the same steps with their own command, warning and file operation.
struct frmPatient::Marking {
    const ControlState PatientEditorControls::*Command;
    const char* NoSelectionWarning;
    std::int16_t (Patient::*Mark)(const std::string&, std::int16_t) const;
};

namespace {

// Target row, source row.
using RowCopy = std::pair<std::string_view, std::string_view>;

constexpr std::array<RowCopy, 2> InsertsToEarphone{{
    {"txtInsertLtoL", "txtEarphoneLtoL"},
    {"txtInsertRtoR", "txtEarphoneRtoR"},
}};
constexpr std::array<RowCopy, 2> BoneNohlToEarphoneNohl{{
    {"txtLboneNOHL", "txtLearphoneNOHL"},
    {"txtRboneNOHL", "txtRearphoneNOHL"},
}};

} // namespace

void frmPatient::cmdSavePatientClick() {
    Handle([&] {
        // The values are checked before the name is asked, and nothing is added unless they pass.
        if (TakesInput(m_State.Controls.cmdSavePatient) && FieldsInRange()) {
            SaveShownAsNewPatient();
        }
    });
}

bool frmPatient::SaveShownAsNewPatient() {
    const PatientEditorControls& controls = m_State.Controls;
    const std::optional<NewPatientResult::NewPatient> answer =
        NewPatientResult::Parse(m_Services.ShowNewPatientDialog(controls.PasswordCheck.Checked));
    if (!answer) {
        return false;
    }
    Patient& patient = m_State.EditorPatient;
    StoreForm(patient); // in range: the modal dialog left the boxes as they were
    patient.SetPatientName(answer->Name);
    patient.SetCheckNumber(answer->Password);
    patient.SetComments(controls.txtComments.Caption);
    // The list shows what the file now holds, and the new patient, the last one, when it was
    // added.
    const bool added = patient.AddPatientToFile(m_DatabasePath) == 0;
    if (!added) {
        Ui::ShowWarning("Error adding new patient to database file");
    }
    FillForm(PatientSource::File, added ? ShownEntry::Last : ShownEntry::First);
    return added;
}

void frmPatient::cmdDeletePatientClick() {
    static constexpr Marking Deleting{&PatientEditorControls::cmdDeletePatient,
                                      "Must select patient to delete",
                                      &Patient::DeletePatientFromFile};
    MarkSelectedPatient(Deleting);
}

void frmPatient::cmdUnDeletePatientClick() {
    static constexpr Marking Undeleting{&PatientEditorControls::cmdUnDeletePatient,
                                        "Must select patient to undelete",
                                        &Patient::UnDeletePatientFromFile};
    MarkSelectedPatient(Undeleting);
}

// The command is enabled only for an entry it applies to (see SetEditable), so the one refusal
// left is a name typed into the list instead of a selected entry.
void frmPatient::MarkSelectedPatient(const Marking& How) {
    Handle([&] {
        if (!TakesInput(m_State.Controls.*How.Command)) {
            return;
        }
        const std::int16_t entry = m_State.Controls.PatientList.SelectedEntry;
        if (entry == NoIndex) {
            Ui::ShowWarning(How.NoSelectionWarning);
            return;
        }
        // Fails when the file changed meanwhile; the rebuilt list then shows what it holds.
        if ((m_State.EditorPatient.*How.Mark)(m_DatabasePath, PatientNumber(entry)) != 0) {
            Ui::ShowWarning("Error deleting patient from file");
        }
        FillForm();
    });
}

void frmPatient::cmdEqualiseClick() {
    Equalise(&PatientEditorControls::cmdEqualise, InsertsToEarphone);
}

void frmPatient::cmdEqualise2Click() {
    Equalise(&PatientEditorControls::cmdEqualise2, BoneNohlToEarphoneNohl);
}

// The texts as they stand: OK and save check them.
void frmPatient::Equalise(const ControlState PatientEditorControls::*Command,
                          std::span<const std::pair<std::string_view, std::string_view>> Copies) {
    Handle([&] {
        PatientEditorControls& controls = m_State.Controls;
        if (!TakesInput(controls.*Command)) {
            return;
        }
        for (const auto& [target, source] : Copies) {
            for (std::size_t column = 0; column < 8; ++column) {
                controls.Boxes(target)[column].Caption = controls.Boxes(source)[column].Caption;
            }
        }
    });
}

void frmPatient::cmdOKClick() {
    Handle([&] {
        // A value out of range keeps the dialog open on it.
        if (!TakesInput(m_State.Controls.cmdOK) || !FieldsInRange()) {
            return;
        }
        // A name typed into the list is the current patient's from now on: it must be whole.
        if (const ControlState& list = m_State.Controls.PatientList; list.SelectedEntry == NoIndex) {
            if (const std::string problem = PatientNameRules::Problem(list.Caption);
                !problem.empty()) {
                Ui::ShowWarning(problem);
                return;
            }
        }
        // OK itself never writes the file: edits of a stored patient are not kept there unless
        // the tutor saves them as a new patient, and the tutor is told so.
        if (ShownDiffersFromRecord()) {
            const std::string save = "Save as new patient";
            const std::string thisRun = "Use for this run only";
            Ui::Choice question{
                .Text = "\"" + m_State.Controls.PatientList.Caption +
                        "\" as shown differs from its record in the database file.\n\nOK makes "
                        "the shown patient current for this run only; the record in the file "
                        "stays as it was unless the changes are saved as a new patient.",
                .Answers = {save, thisRun, "Cancel"},
                .Default = 0,
                .Escape = 2};
            if (!m_State.Editable || m_Access == DatabaseAccess::ReadOnly) {
                // Locked, or a file nothing may be added to: nothing may be saved from it.
                question.Answers.erase(question.Answers.begin());
                question.Escape = 1;
            }
            const std::string& answer = question.Answers[Ui::Choose(question)];
            if ((answer == save && !SaveShownAsNewPatient()) || (answer != save && answer != thisRun)) {
                return;
            }
        }
        CopyFormToPatient(m_CurrentPatient);
        m_State.Hidden = true;
    });
}

void frmPatient::cmdCancelClick() {
    Handle([&] {
        if (TakesInput(m_State.Controls.cmdCancel)) {
            m_State.Unloaded = true;
        }
    });
}
