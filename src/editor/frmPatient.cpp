// Opening the patient editor, listing and showing patients, locking and unlocking them.
#include "editor/frmPatient.h"

#include "base/EventBoundary.h"
#include "database/DeletedPatient.h"
#include "base/NumberText.h"
#include "base/UserInterface.h"
#include "database/FilePaths.h"
#include "editor/EditorText.h"
#include "base/Utf8Text.h"

#include <array>
#include <string>
#include <vector>

namespace {

constexpr std::array<const char*, 3> DifficultyLevels{"Low", "Medium", "High"};

} // namespace

frmPatient::frmPatient(Patient& CurrentPatient, std::string DatabasePath, EditorServices& Services,
                       DatabaseAccess Access, std::string CopyProposal)
    : m_CurrentPatient(CurrentPatient), m_DatabasePath(std::move(DatabasePath)), m_Access(Access),
      m_CopyProposal(std::move(CopyProposal)), m_Services(Services) {
    if (m_Access == DatabaseAccess::ReadOnly) {
        PatientEditorControls& controls = m_State.Controls;
        controls.Window.Caption += " (case library, read-only)";
        for (ControlState* command :
             {&controls.cmdSavePatient, &controls.cmdDeletePatient, &controls.cmdUnDeletePatient}) {
            command->ToolTip = ReadOnlyDatabaseReason;
        }
    }
    LoadForm();
}

bool frmPatient::Handle(const std::function<void()>& Operation) {
    m_State.FocusRequest.reset(); // a focus request lasts until the next event
    return EventBoundary::Run(m_State, Operation);
}

void frmPatient::LoadForm() {
    // A file that fails while the list is filled would leave the controls as they were before,
    // half-built; once the failure has been told, the editor shows what a missing file shows.
    if (!Handle([this] { FillForm(PatientSource::File, ShownEntry::Current); })) {
        Handle([this] { FillForm(PatientSource::DefaultOnly); });
    }
}

void frmPatient::FillForm(PatientSource Source, ShownEntry Shown) {
    PatientEditorControls& controls = m_State.Controls;
    Patient& patient = m_State.EditorPatient;
    controls.DifficultyList.Entries = {DifficultyLevels.begin(), DifficultyLevels.end()};
    controls.cmdDeletePatient.Enabled = false;
    controls.cmdUnDeletePatient.Enabled = false;
    controls.cmdSavePatient.Enabled = false;
    std::vector<std::string>& entries = controls.PatientList.Entries;
    entries.clear();
    m_State.PatientNumbers.clear();
    patient = Patient();
    std::optional<std::size_t> current;

    // A missing file has no patients; it is not an error to report here.
    const std::int16_t fileCount =
        Source == PatientSource::File &&
                FilePaths::LookUpFile(m_DatabasePath) == FilePaths::FileLookup::Present
            ? patient.GetNumberOfPatients(m_DatabasePath)
            : std::int16_t{0};
    patient.ReadEachPatientFromFile(
        m_DatabasePath, fileCount, [&](std::int16_t Number, std::int16_t Status) {
            if (Status != 0) {
                // Passed over, so that the patients behind it can still be reached and saved.
                Ui::ShowWarning("Error reading patient " +
                                       NumberText::FormatInteger(Number) + " from database file");
                return;
            }
            if (!current && patient.GetPatientName() == m_CurrentPatient.GetPatientName() &&
                patient.GetCheckNumber() == m_CurrentPatient.GetCheckNumber()) {
                current = entries.size();
            }
            entries.push_back(EditorText::Trimmed(patient.GetPatientName()));
            m_State.PatientNumbers.push_back(Number);
        });
    if (entries.empty()) {
        patient = Patient(); // a failed read may have filled it in part
        entries.push_back(EditorText::Trimmed(patient.GetPatientName()));
    }

    const std::size_t entry = Shown == ShownEntry::Last      ? entries.size() - 1
                              : Shown == ShownEntry::Current ? current.value_or(0)
                                                             : 0;
    controls.PatientList.SelectedEntry = static_cast<std::int16_t>(entry);
    controls.PatientList.Caption = entries[entry];
    SelectPatient();
    controls.SSTab1.SelectedEntry = PatientEditorPageIndex("Patient");
}

void frmPatient::SelectPatient() {
    SetEditable(false);
    m_State.Controls.PasswordText.Caption.clear();
    ShowPatient();
}

void frmPatient::ShowPatient() {
    PatientEditorControls& controls = m_State.Controls;
    Patient& patient = m_State.EditorPatient;
    const std::int16_t entry = controls.PatientList.SelectedEntry;
    const bool withRecord = entry < RecordCount();
    const std::int16_t number = withRecord ? PatientNumber(entry) : std::int16_t{1};
    controls.PatientIndexLabel.Caption = NumberText::FormatInteger(number);
    // The default entry of a file without readable patients is shown as it is, without a read.
    const bool read = withRecord && patient.ReadPatientFromFile(m_DatabasePath, number) == 0;
    if (withRecord && !read) {
        Ui::ShowWarning("Error reading patient " + NumberText::FormatInteger(number) +
                               " from file " + m_DatabasePath);
    }
    // A record read whole can be copied, locked or not; a deleted one holds nothing to copy.
    controls.cmdCopyTo.Enabled = read && controls.PatientList.Caption != DeletedPatientName;

    // A stored level without an entry selects none; OK and save then keep the stored level.
    const std::int16_t level = patient.GetDifficultyLevel();
    const bool listed = level >= 0 && static_cast<std::size_t>(level) < DifficultyLevels.size();
    controls.DifficultyList.SelectedEntry = listed ? level : NoIndex;
    controls.PasswordCheck.Checked = patient.GetProtected();
    controls.ShowStatusLineCheck.Checked = patient.GetShowStatus();
    SetEditable(!patient.GetProtected() || patient.ValidPassword(controls.PasswordText.Caption));
    controls.txtComments.Caption = patient.GetComments();
    // A locked patient's values go into the hidden boxes all the same.
    for (std::size_t row = 0; row < ParameterRowCount; ++row) {
        for (std::int16_t column = 0; column < 8; ++column) {
            controls.ParameterBoxes[row][static_cast<std::size_t>(column)].Caption =
                ParameterRows()[row].Show(patient, column);
        }
    }
    m_State.RecordAsShown = ShownRecord();
}

void frmPatient::SetEditable(bool Flag) {
    PatientEditorControls& controls = m_State.Controls;
    m_State.Editable = Flag;
    const ControlState& list = controls.PatientList;
    const bool deleted = list.Caption == DeletedPatientName;
    // The default entry of a file without readable patients has no record to delete or undelete.
    const bool withoutRecord = list.SelectedEntry != NoIndex && list.SelectedEntry >= RecordCount();
    const bool writes = Flag && m_Access == DatabaseAccess::Writable;
    controls.cmdSavePatient.Enabled = writes;
    controls.cmdUnDeletePatient.Enabled = writes && deleted && !withoutRecord;
    controls.cmdDeletePatient.Enabled = writes && !deleted && !withoutRecord;
    controls.cmdEqualise.Enabled = Flag;
    controls.cmdEqualise2.Enabled = Flag;
    controls.ShowStatusLineCheck.Enabled = Flag;
    controls.CommentsFrame.Visible = Flag;
    controls.txtComments.Visible = Flag;
    controls.txtComments.Enabled = Flag;
    for (ControlArray<8>& boxes : controls.ParameterBoxes) {
        for (ControlState& box : boxes) {
            box.Visible = Flag;
        }
    }
}

void frmPatient::PatientListClick(std::int16_t Index) {
    Handle([&] {
        ControlState& list = m_State.Controls.PatientList;
        CheckOptionIndex(list.Entries.size(), Index);
        if (!TakesInput(list)) {
            return;
        }
        list.SelectedEntry = Index;
        list.Caption = list.Entries[static_cast<std::size_t>(Index)];
        SelectPatient();
    });
}

void frmPatient::cmdEnterPasswordClick() {
    Handle([&] {
        if (!TakesInput(m_State.Controls.cmdEnterPassword)) {
            return;
        }
        ControlState& entry = m_State.Controls.PasswordText;
        // Passwords are given and checked in upper case, so letter case does not matter.
        const std::string password = EditorText::UpperCase(entry.Caption);
        entry.Caption.clear();
        if (Utf8Text::Length(password) < EditorText::MinimumPasswordLength) {
            Ui::ShowWarning("Password must contain at least 5 characters");
        } else if (m_State.Editable) {
            // Nothing to unlock: the tutor means to set a password, which this box cannot do.
            Ui::ShowWarning(
                "\u201c" + m_State.Controls.PatientList.Caption +
                "\u201d is open: there is nothing to unlock. To give it a password or change its "
                "password, tick \u201cPassword enabled\u201d and choose \u201cSave as new "
                "patient\u201d, which asks for the new password twice.");
        } else if (m_State.EditorPatient.ValidPassword(password)) {
            SetEditable(true);
        } else {
            Ui::ShowWarning("Password does not match");
        }
    });
}
