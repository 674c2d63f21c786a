// Copy to: the shown patient, as its file holds it, added to a database file the tutor chooses.
#include "base/UserInterface.h"
#include "database/FilePaths.h"
#include "database/PatientCopy.h"
#include "editor/EditorText.h"
#include "editor/frmPatient.h"

void frmPatient::cmdCopyToClick() {
    Handle([&] {
        if (!TakesInput(m_State.Controls.cmdCopyTo)) {
            return;
        }
        const std::optional<std::string> target = m_Services.ShowCopyTargetDialog(
            m_CopyProposal.empty() ? FilePaths::DirectoryPart(m_DatabasePath) : m_CopyProposal);
        if (!target) {
            return;
        }
        const bool sameFile = FilePaths::SameFile(*target, m_DatabasePath);
        if (sameFile && m_Access == DatabaseAccess::ReadOnly) {
            Ui::ShowWarning("The patient cannot be copied to " + *target +
                            ": it is the case library, which is read-only. Choose a database of "
                            "your own.");
            return;
        }
        const std::string name = EditorText::Trimmed(m_State.EditorPatient.GetPatientName());
        if (PatientCopy::AddToDatabase(*target, m_State.EditorPatient) != 0) {
            return;
        }
        // Within the same file the copy is one more patient of the list, shown as a save shows
        // the patient it added.
        if (sameFile) {
            FillForm(PatientSource::File, ShownEntry::Last);
        }
        Ui::AskUser("\u201c" + name + "\u201d has been copied to " + *target + ".",
                    Ui::StyleInformationOk, Ui::ApplicationTitle);
    });
}
