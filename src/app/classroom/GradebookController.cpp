/*
 * Puts "Open hand-ins…" in the File menu just above Exit and, when triggered, asks for a folder
 * and opens a gradebook window over it. The window grades against the console's database as it is
 * at that moment, and each review it asks for is passed to the SessionController.
 */
#include "app/classroom/GradebookController.h"

#include "app/classroom/GradebookWindow.h"
#include "app/console/ConsoleView.h"
#include "app/session/SessionController.h"
#include "app/shell/LastFolder.h"
#include "app/shell/QtConsoleServices.h"
#include "console/AudiometerMainForm.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

GradebookController::GradebookController(QMainWindow& Window, const ConsoleView& View,
                                         QtConsoleServices& Services,
                                         const AudiometerMainForm& Console,
                                         SessionController& Sessions)
    : QObject(&Window), m_Window(Window), m_Services(Services), m_Console(Console),
      m_Sessions(Sessions) {
    auto* open = new QAction("Open hand-in&s…", &m_Window);
    open->setObjectName("mnuFileOpenHandIns");
    // Inserted before Exit, with a separator between the new action and Exit.
    View.mnuFile->insertAction(View.mnuFileExit, open);
    View.mnuFile->insertSeparator(View.mnuFileExit);
    connect(open, &QAction::triggered, this, &GradebookController::OpenHandIns);
}

void GradebookController::OpenHandIns() {
    std::string folder = LastFolder::Get();
    // The dialog updates folder in place; a cancel leaves everything untouched.
    if (!m_Services.ShowFolderDialog(folder, "Open hand-ins")) {
        return;
    }
    LastFolder::Remember(folder);
    // Each call makes a new window parented to the main window, so several folders can be open at
    // once; the database path is read now and not followed afterwards.
    auto* gradebook = new GradebookWindow(
        folder, m_Console.DatabasePath(), m_Services,
        [this](SessionRecord Session, std::optional<Patient> Tested) {
            m_Sessions.Review(std::move(Session), std::move(Tested));
        },
        &m_Window);
    gradebook->show();
}
