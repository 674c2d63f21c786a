// The case library: the installed database of ready-made patients, opened read-only.
#include "base/UserInterface.h"
#include "console/AudiometerMainForm.h"
#include "console/PatientName.h"
#include "database/FilePaths.h"

void AudiometerMainForm::mnuFileOpenCaseLibraryClick() {
    Handle([&] {
        // Checked inside the boundary, so a closed command, as during an exam, leaves the state
        // untouched.
        if (!TakesInput(m_State.Controls.mnuFileOpenCaseLibrary)) {
            return;
        }
        const std::string library = FilePaths::CaseLibraryPath(m_Services.ProgramDirectory());
        // An empty path means no library is installed, and the warning names the database that
        // stays current.
        if (library.empty()) {
            Ui::ShowWarning("The case library is not installed with this copy of Orvik. The "
                            "current database is still " +
                            m_State.DatabasePath + ".");
            return;
        }
        // RefusedAsDatabase has already warned with the path, so nothing more is shown.
        if (RefusedAsDatabase(library)) {
            return;
        }
        UseDatabase(FilePaths::DirectoryPart(library), FilePaths::FileNamePart(library));
    });
}

std::string AudiometerMainForm::PatientCaption() const {
    const std::string name = UnpaddedName(m_State.CurrentPatient);
    // Only a read-only database adds the case library mark; any other shows the bare name.
    return m_State.Access == DatabaseAccess::ReadOnly ? name + " (case library, read-only)" : name;
}
