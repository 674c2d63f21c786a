#pragma once

#include "base/ControlState.h"
#include "database/DatabaseAccess.h"
#include "editor/EditorServices.h"
#include "editor/PatientEditorControls.h"
#include "patient/Patient.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The patient editor: lists the patients of the current database file, shows the selected one on
// six pages, keeps a protected patient's parameters hidden until its password is entered, saves
// the shown data as a new patient, marks patients deleted and undeleted, and on OK makes the
// shown patient the audiometer's current patient; a read-only database is shown and its patients
// are copied to other files, but nothing writes it. It holds what every control shows and offers
// one operation per control event; a toolkit forwards the events and redraws from Controls()
// afterwards. An event on a control that is disabled or hidden does nothing.
class frmPatient {
public:
    // Loading the dialog: LoadForm on the database file at DatabasePath. OK writes into
    // CurrentPatient, which must outlive the dialog. On a ReadOnly file the commands that write
    // it stay disabled and say why. Copy to proposes CopyProposal, the tutor's own database, or
    // else the directory of the file shown.
    frmPatient(Patient& CurrentPatient, std::string DatabasePath, EditorServices& Services,
               DatabaseAccess Access = DatabaseAccess::Writable, std::string CopyProposal = {});
    frmPatient(const frmPatient&) = delete;
    frmPatient& operator=(const frmPatient&) = delete;

    const PatientEditorControls& Controls() const { return m_State.Controls; }
    // Every control by name, for a toolkit to bind and a test to find.
    ControlList ListControls() const { return m_State.Controls.List(); }
    // The dialog's own patient: the record shown last, as read from the file.
    const Patient& EditorPatient() const { return m_State.EditorPatient; }
    // How many entries of PatientList stand for records of the file, in the order of their
    // numbers; records that cannot be read have no entry. When the file has no readable record
    // the list holds one entry that stands for no record: the default patient.
    std::int16_t RecordCount() const {
        return static_cast<std::int16_t>(m_State.PatientNumbers.size());
    }
    // The patient number of the record entry Entry stands for.
    std::int16_t PatientNumber(std::int16_t Entry) const {
        return m_State.PatientNumbers[static_cast<std::size_t>(Entry)];
    }
    // True while the parameters are shown and the commands that change data are enabled.
    bool Editable() const { return m_State.Editable; }
    const std::string& DatabasePath() const { return m_DatabasePath; }
    DatabaseAccess Access() const { return m_Access; }
    // The control the last event asks to receive the input focus, if any: after an OK or a save
    // stopped by a value out of range, the box of that value, on the page now shown, with its
    // whole text selected.
    const std::optional<ControlAddress>& FocusRequest() const { return m_State.FocusRequest; }
    // True once OK has copied the shown patient into CurrentPatient and hidden the dialog.
    bool Hidden() const { return m_State.Hidden; }
    // True once Cancel has asked for the dialog to be closed; nothing was copied.
    bool Unloaded() const { return m_State.Unloaded; }

    // Fills PatientList from the file and shows its first entry on the page "Patient".
    void LoadForm();

    // The patient list: a click on an entry shows that patient, locked until shown otherwise;
    // typing into its text line leaves no entry selected and gives the name OK will copy.
    void PatientListClick(std::int16_t Index);
    void PatientListChange(const std::string& Text);
    // Password, settings and comments.
    void PasswordTextChange(const std::string& Text);
    void cmdEnterPasswordClick();
    void PasswordCheckClick(bool Checked);
    void DifficultyListClick(std::int16_t Index);
    void ShowStatusLineCheckClick(bool Checked);
    void txtCommentsChange(const std::string& Text);
    // Tab pages.
    void SSTab1Click(std::int16_t Page);
    // The parameter boxes, by the name of their row and their column (0 to 7). A box that gets
    // the input focus loses its leading blanks and has its whole text selected.
    void ParameterBoxChange(std::string_view BoxName, std::int16_t Index, const std::string& Text);
    void ParameterBoxGotFocus(std::string_view BoxName, std::int16_t Index);
    // Commands.
    void cmdSavePatientClick();
    void cmdDeletePatientClick();
    void cmdUnDeletePatientClick();
    // Adds the shown patient, as the file holds it, to a database file the tutor chooses.
    void cmdCopyToClick();
    void cmdEqualiseClick();
    void cmdEqualise2Click();
    // OK copies the shown patient into CurrentPatient and hides the dialog, unless a value is out
    // of range: then the user is told, the dialog stays open and CurrentPatient is unchanged.
    void cmdOKClick();
    // Also what closing the dialog through its window frame does.
    void cmdCancelClick();

private:
    // Everything an event may change, so that a failed event can be undone as a whole.
    struct State {
        PatientEditorControls Controls;
        Patient EditorPatient;
        std::vector<std::int16_t> PatientNumbers; // of the record entries, entry by entry
        bool Editable = false;
        std::optional<ControlAddress> FocusRequest;
        std::vector<std::byte> RecordAsShown; // ShownRecord() when the patient was shown
        bool Hidden = false;
        bool Unloaded = false;
    };
    struct Marking;

    // Runs one event through the event boundary; false when it failed and was undone.
    bool Handle(const std::function<void()>& Operation);

    // Listing and showing patients: the list holds the file's patients, or only the default
    // patient, as for a file without patients; it shows its first or its last entry.
    enum class PatientSource { File, DefaultOnly };
    // The console's current patient is the first entry of its name and check number.
    enum class ShownEntry { First, Last, Current };
    void FillForm(PatientSource Source = PatientSource::File, ShownEntry Shown = ShownEntry::First);
    void SelectPatient();
    void ShowPatient();
    void SetEditable(bool Flag);

    // From the boxes to a patient: checked, or as they stand.
    bool FieldsInRange();
    bool CopyFormToPatient(Patient& Target);
    void StoreForm(Patient& Target) const;
    // The record the dialog shows now, comments included, in the file's layout; and whether it
    // differs from what was shown of the record read last.
    std::vector<std::byte> ShownRecord() const;
    bool ShownDiffersFromRecord() const;
    // Adds the shown data as a new patient under the name the new patient dialog asks for, and
    // shows it; false when the tutor cancelled or the file refused it.
    bool SaveShownAsNewPatient();
    static void ShowRangeError(const std::string& Name, const std::string& Lower,
                               const std::string& Upper);
    void SelectField(std::size_t Row, std::int16_t Column);
    std::int16_t ChosenDifficulty() const;

    // Commands.
    void MarkSelectedPatient(const Marking& How);
    // Copies the texts of each source row's boxes into its target row's (target first).
    void Equalise(const ControlState PatientEditorControls::*Command,
                  std::span<const std::pair<std::string_view, std::string_view>> Copies);

    Patient& m_CurrentPatient;
    const std::string m_DatabasePath;
    const DatabaseAccess m_Access;
    const std::string m_CopyProposal;
    EditorServices& m_Services;
    State m_State;
};
