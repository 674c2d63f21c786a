// Start-up of the console and the event boundary of its operations.
#include "console/AudiometerMainForm.h"

#include "console/DatabaseLocation.h"
#include "base/EventBoundary.h"
#include "console/PatientName.h"
#include "database/DatabaseCreation.h"
#include "base/UserInterface.h"
#include "database/FilePaths.h"

namespace {

// The program's fixed key, which gives the default patient its check number.
constexpr char ProgramKey[] = "MOLTA";

} // namespace

AudiometerMainForm::AudiometerMainForm(ConsoleServices& Services) : m_Services(Services) {
    SetLayout(false);
    UpdateStimulusState(); // the first presentation is compared with the console at start-up
    m_State.CurrentPatient.SetCheckNumber(ProgramKey);
    m_State.Controls.Window.Caption = UnpaddedName(m_State.CurrentPatient);
    // No patient is read: the console starts with the default patient.
    if (ChooseDefaultDatabase()) {
        Handle([this] { CreateMissingDatabase(); });
    }
}

void AudiometerMainForm::Handle(const std::function<void()>& Operation) {
    if (m_Observers.empty()) {
        RunThroughBoundary(Operation);
    } else {
        RunObserved(Operation);
    }
}

bool AudiometerMainForm::RunThroughBoundary(const std::function<void()>& Operation) {
    if (EventBoundary::Run(m_State, Operation)) {
        return true;
    }
    // The undone state may hold another timer setting than the one last sent.
    m_Services.SetResponseTimerEnabled(m_State.Controls.ResponseTimer.Enabled);
    return false;
}

bool AudiometerMainForm::ChooseDefaultDatabase() {
    const std::string userDirectory = DatabaseLocation::UserDataDirectory(
        m_Services.EnvironmentVariable("XDG_DATA_HOME"), m_Services.EnvironmentVariable("HOME"));
    const DatabaseLocation::DefaultLocation location =
        DatabaseLocation::DefaultDirectory(m_Services.ProgramDirectory(), userDirectory);
    m_State.DatabaseDirectory = location.Directory;
    m_State.DatabaseFileName = DatabaseLocation::DefaultFileName;
    m_State.DatabasePath = m_State.DatabaseDirectory + m_State.DatabaseFileName;
    if (!location.Problem.empty()) {
        Ui::ShowWarning(location.Problem);
        return false;
    }
    return true;
}

void AudiometerMainForm::CreateMissingDatabase() {
    // Only a file that is certainly not there is created, and never over one that another
    // program made meanwhile. Failures are put to the user by the database operations.
    if (FilePaths::LookUpFile(m_State.DatabasePath) == FilePaths::FileLookup::Absent) {
        DatabaseCreation::CreateIfAbsent(m_State.DatabasePath, m_State.CurrentPatient);
    }
}
