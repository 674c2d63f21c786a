// The File, Edit and Help menus: choosing, emptying and copying database files, the patient
// editor, the About box and the end of the program.
#include "base/UserInterface.h"
#include "console/AudiometerMainForm.h"
#include "console/DatabaseLocation.h"
#include "console/PatientName.h"
#include "database/DatabaseCreation.h"
#include "database/DatabaseSignature.h"
#include "database/FilePaths.h"

void AudiometerMainForm::mnuFileNewClick() {
    Handle([&] {
        const std::string& path = m_State.DatabasePath;
        if (!TakesInput(m_State.Controls.mnuFileNew)) {
            return;
        }
        if (m_State.Access == DatabaseAccess::ReadOnly) {
            Ui::ShowWarning("The case library is read-only: File, New cannot empty it. Use File, "
                            "Open to choose a database of your own, or File, Save As to make one "
                            "from the case library.");
            return;
        }
        const FilePaths::FileLookup found = FilePaths::LookUpFile(path);
        if (found == FilePaths::FileLookup::Unknown) {
            return;
        }
        // No is the default answer: Enter must not empty a database.
        if (found == FilePaths::FileLookup::Present &&
            Ui::AskUser(
                path + " already exists. Are you sure you wish to delete entire filing system?",
                Ui::StyleYesNo | Ui::DefaultButton2, Ui::ApplicationTitle) != Ui::ButtonYes) {
            return;
        }
        // The same file stays current, now empty; the patient in memory stays as it is.
        m_State.CurrentPatient.WriteFileIndex(path);
    });
}

void AudiometerMainForm::mnuFileOPenClick() {
    Handle([&] {
        if (!TakesInput(m_State.Controls.mnuFileOPen)) {
            return;
        }
        std::string fileName = FilePaths::FileNamePart(m_State.DatabasePath);
        std::string directory = m_State.DatabaseDirectory;
        if (m_Services.ShowOpenDialog(fileName, directory, DatabaseLocation::FileExtension) ==
            ConsoleServices::DialogCancelled) {
            return;
        }
        // A file of another kind never becomes current; a sound one is read when the patient
        // editor is next opened.
        const std::string chosen = directory + fileName;
        const FilePaths::FileLookup found = FilePaths::LookUpFile(chosen);
        if (found == FilePaths::FileLookup::Unknown) {
            return;
        }
        if (found == FilePaths::FileLookup::Present && RefusedAsDatabase(chosen)) {
            return;
        }
        UseDatabase(directory, fileName);
    });
}

bool AudiometerMainForm::RefusedAsDatabase(const std::string& Path) {
    const std::string problem = DatabaseSignature::Problem(Path);
    if (!problem.empty()) {
        Ui::ShowWarning("The file " + Path + " cannot be opened as a patient database: " + problem +
                        ". The current database is still " + m_State.DatabasePath + ".");
    }
    return !problem.empty();
}

void AudiometerMainForm::UseDatabase(const std::string& Directory, const std::string& FileName) {
    // The case library stays read-only however it is reached: by its command, File → Open or a
    // recovered session.
    const std::string library = FilePaths::CaseLibraryPath(m_Services.ProgramDirectory());
    const DatabaseAccess access =
        !library.empty() && FilePaths::SameFile(Directory + FileName, library)
            ? DatabaseAccess::ReadOnly
            : DatabaseAccess::Writable;
    if (access == DatabaseAccess::ReadOnly && m_State.Access == DatabaseAccess::Writable) {
        m_State.OwnDatabasePath = m_State.DatabasePath;
    }
    m_State.DatabaseFileName = FileName;
    m_State.DatabaseDirectory = Directory;
    m_State.DatabasePath = Directory + FileName;
    // The caption tells when the case library comes or goes; otherwise a new file leaves it be.
    if (access != m_State.Access) {
        m_State.Access = access;
        m_State.Controls.Window.Caption = PatientCaption();
    }
}

void AudiometerMainForm::mnuFileSaveAsClick() {
    Handle([&] {
        if (!TakesInput(m_State.Controls.mnuFileSaveAs)) {
            return;
        }
        std::string fileName;
        std::string directory = m_State.DatabaseDirectory;
        if (m_Services.ShowSaveDialog(fileName, directory, DatabaseLocation::FileExtension) ==
            ConsoleServices::DialogCancelled) {
            return;
        }
        const std::string target = directory + fileName;
        if (FilePaths::SameFile(target, m_State.DatabasePath)) {
            Ui::ShowWarning("Cannot over-write current database file");
            return;
        }
        // The copy becomes current only when it holds every live patient; one holding all that
        // could be read stays beside it for the user to open.
        if (DatabaseCreation::CopyLivePatients(m_State.DatabasePath, target) !=
            DatabaseCreation::CopyResult::AllCopied) {
            return;
        }
        UseDatabase(directory, fileName);
    });
}

void AudiometerMainForm::mnuFileExitClick() {
    Handle([&] {
        if (TakesInput(m_State.Controls.mnuFileExit)) {
            m_Services.EndProgram();
        }
    });
}

void AudiometerMainForm::mnuEditPatientsClick() {
    Handle([&] {
        if (!TakesInput(m_State.Controls.mnuEditPatients)) {
            return;
        }
        const Patient& patient = m_State.CurrentPatient;
        const bool confirmed = m_Services.ShowPatientEditor(
            m_State.CurrentPatient, m_State.DatabasePath, m_State.Access,
            m_State.Access == DatabaseAccess::ReadOnly ? m_State.OwnDatabasePath : std::string());
        // The status line shows only for a patient set to show it, and only from here on.
        m_State.Controls.StatusLabel.Visible = patient.GetShowStatus();
        m_State.Controls.Window.Caption = PatientCaption();
        if (confirmed) {
            TellPatientChanged();
        }
    });
}

void AudiometerMainForm::UsePatient(const Patient& Chosen) {
    Handle([&] {
        if (m_State.InExam) {
            return;
        }
        Patient& patient = m_State.CurrentPatient;
        RandomSource& source = patient.RandomSourceInUse();
        patient = Chosen;
        patient.UseRandomSource(source);
        m_State.Controls.StatusLabel.Visible = patient.GetShowStatus();
        m_State.Controls.Window.Caption = PatientCaption();
        TellPatientChanged();
    });
}

void AudiometerMainForm::TellPatientChanged() {
    const Patient& patient = m_State.CurrentPatient;
    Tell(ConsoleEvents::PatientChanged{UnpaddedName(patient), patient.GetCheckNumber(),
                                       patient.GetProtected()});
}

void AudiometerMainForm::mnuHelpAboutClick() {
    Handle([&] {
        if (TakesInput(m_State.Controls.mnuHelpAbout)) {
            m_Services.ShowAboutBox();
        }
    });
}
