/*
 * Puts the audiogram panel in a dock on the right of the main window, lists the dock under a View
 * menu shared by all side panels, and adds an export command to the File menu. Whether the dock is
 * shown is kept in the user's settings: it is read once here and written whenever the view action
 * is triggered or the dock is closed. Export takes the panel's report, adds the procedure page
 * when one is supplied, and passes the report to the writer chosen by the file's suffix or the
 * dialog's filter.
 */
#include "app/AudiogramDock.h"

#include "app/AudiogramPanel.h"
#include "app/LastFolder.h"
#include "app/ConsoleView.h"
#include "console/AudiometerMainForm.h"
#include "base/UserInterface.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include <array>

namespace {

// Settings key for the dock's visibility; when the key is absent, the dock starts shown.
constexpr char ShownKey[] = "AudiogramShown";

// The export formats: the dialog's filter and the file's suffix.
struct ExportType {
    const char* Filter;
    const char* Suffix;
    bool (*Write)(const AudiogramReport&, const QString&);
};
constexpr std::array<ExportType, 3> ExportTypes{{
    {"PNG picture (*.png)", "png", &AudiogramExport::WritePng},
    {"PDF report (*.pdf)", "pdf", &AudiogramExport::WritePdf},
    {"CSV table (*.csv)", "csv", &AudiogramExport::WriteCsv},
}};

// Each call builds a new settings object on the same user-scope store, so every read and write in
// this file meets the same key.
QSettings Settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Orvik", "Orvik");
}

} // namespace

AudiogramDock::AudiogramDock(QMainWindow& Window, const ConsoleView& View,
                             AudiometerMainForm& Console, const UnlockedPatients& Unlocked)
    : QDockWidget("Audiogram", &Window), m_Panel(new AudiogramPanel(Console, Unlocked, this)) {
    setObjectName("AudiogramDock");
    setWidget(m_Panel);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    Window.addDockWidget(Qt::RightDockWidgetArea, this);
    Console.AddObserver(*m_Panel); // the console goes before the dock: it needs no removal

    QAction* shown = toggleViewAction();
    shown->setObjectName("mnuViewAudiogram");
    shown->setText("&Audiogram");
    // triggered carries the action's new checked state, so each toggle from the menu is stored as
    // it happens.
    connect(shown, &QAction::triggered, this, &AudiogramDock::RememberShown);
    // One View menu, before Help, for every panel beside the console.
    auto* viewMenu = Window.menuBar()->findChild<QMenu*>("mnuView");
    // Only the first panel to get here creates the menu; later ones find it by its object name and
    // add their action to it.
    if (viewMenu == nullptr) {
        viewMenu = new QMenu("&View", Window.menuBar());
        viewMenu->setObjectName("mnuView");
        Window.menuBar()->insertMenu(View.mnuHelp->menuAction(), viewMenu);
    }
    viewMenu->addAction(shown);

    auto* exportAction = new QAction("Export au&diogram…", &Window);
    exportAction->setObjectName("mnuFileExportAudiogram");
    View.mnuFile->insertAction(View.mnuFileExit, exportAction);
    // Export ends up just above Exit, with a separator between the two.
    View.mnuFile->insertSeparator(View.mnuFileExit);
    connect(exportAction, &QAction::triggered, this, &AudiogramDock::Export);

    setVisible(Settings().value(ShownKey, true).toBool());
}

void AudiogramDock::closeEvent(QCloseEvent* Event) {
    // Closing by the dock's own button changes the view action without triggering it, so the
    // hidden state is stored here instead.
    RememberShown(false);
    QDockWidget::closeEvent(Event);
}

void AudiogramDock::RememberShown(bool Shown) {
    Settings().setValue(ShownKey, Shown);
}

void AudiogramDock::Export() {
    AudiogramReport report = m_Panel->Report();
    if (m_ProcedurePage) {
        report.ProcedurePage = m_ProcedurePage();
    }
    QStringList filters;
    for (const ExportType& type : ExportTypes) {
        filters << type.Filter;
    }
    // Starts on the PNG filter; the dialog writes the filter the user picks back into this string.
    QString filter = filters.front();
    QString path = QFileDialog::getSaveFileName(
        window(), "Export audiogram",
        QString::fromStdString(LastFolder::Get()) + report.PatientName + " audiogram.png",
        filters.join(";;"), &filter);
    if (path.isEmpty()) {
        return;
    }
    // The folder is remembered before the write, so the next dialog opens there even when this
    // write fails.
    LastFolder::Remember(QFileInfo(path).absolutePath().toStdString());
    // The type named by the file's suffix, else the one chosen in the dialog.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const ExportType* chosen = &ExportTypes.front();
    for (const ExportType& type : ExportTypes) {
        if (filter == type.Filter) {
            chosen = &type;
        }
    }
    // A known suffix outranks the filter: "notes.CSV" saved under the PNG filter is written as CSV
    // and keeps its name, because the suffix is compared in lower case.
    for (const ExportType& type : ExportTypes) {
        if (suffix == type.Suffix) {
            chosen = &type;
        }
    }
    // A suffix that names no type keeps the filter's type and gains its suffix: "notes.txt" under
    // the PDF filter becomes "notes.txt.pdf".
    if (suffix != chosen->Suffix) {
        path += QString(".") + chosen->Suffix;
    }
    // A failed write only warns the user; the report is not kept for a retry.
    if (!chosen->Write(report, path)) {
        Ui::AskUser("The audiogram could not be written to " + path.toStdString() + ".",
                           Ui::StyleExclamationOk, Ui::ApplicationTitle);
    }
}
