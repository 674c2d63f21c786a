/*
 * Builds the right-hand dock that holds the audiogram panel, registers the panel as a console
 * observer, and adds a View toggle and a File command to export. Export takes the panel's report
 * and adds the procedure page when a provider is set, then asks for a path. It settles the format
 * from the typed suffix, or else from the dialog's filter, and writes through that format's
 * function. A runtime_error from the write is shown in a message box.
 */
#include "app/audiogram/AudiogramDock.h"

#include "app/audiogram/AudiogramPanel.h"
#include "app/shell/LastFolder.h"
#include "app/console/ConsoleView.h"
#include "app/shell/ViewMenu.h"
#include "console/AudiometerMainForm.h"
#include "base/UserInterface.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>

#include <array>
#include <stdexcept>

namespace {

// The export formats: the dialog's filter and the file's suffix.
struct ExportType {
    const char* Filter;
    const char* Suffix;
    void (*Write)(const AudiogramReport&, const QString&);
};
// The first entry is the fallback format. The filters are offered to the dialog in this order,
// joined with ";;".
constexpr std::array<ExportType, 3> ExportTypes{{
    {"PNG picture (*.png)", "png", &AudiogramExport::WritePng},
    {"PDF report (*.pdf)", "pdf", &AudiogramExport::WritePdf},
    {"CSV table (*.csv)", "csv", &AudiogramExport::WriteCsv},
}};

} // namespace

AudiogramDock::AudiogramDock(QMainWindow& Window, const ConsoleView& View,
                             AudiometerMainForm& Console, const UnlockedPatients& Unlocked)
    : QDockWidget("Audiogram", &Window), m_Panel(new AudiogramPanel(Console, Unlocked, this)) {
    setObjectName("AudiogramDock");
    setWidget(m_Panel);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    Window.addDockWidget(Qt::RightDockWidgetArea, this);
    Console.AddObserver(*m_Panel); // the console goes before the dock: it needs no removal

    ViewMenu::AddRememberedDock(Window, *this, "mnuViewAudiogram", "&Audiogram",
                                "AudiogramShown", true);

    auto* exportAction = new QAction("Export au&diogram…", &Window);
    exportAction->setObjectName("mnuFileExportAudiogram");
    View.mnuFile->insertAction(View.mnuFileExit, exportAction);
    View.mnuFile->insertSeparator(View.mnuFileExit);
    connect(exportAction, &QAction::triggered, this, &AudiogramDock::Export);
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
    QString filter = filters.front();
    QString path = QFileDialog::getSaveFileName(
        window(), "Export audiogram",
        QString::fromStdString(LastFolder::Get()) + report.PatientName + " audiogram.png",
        filters.join(";;"), &filter);
    if (path.isEmpty()) {
        return;
    }
    // The folder is remembered as soon as a path is chosen, before the write, so it is kept even
    // if writing fails.
    LastFolder::Remember(QFileInfo(path).absolutePath().toStdString());
    // The type named by the file's suffix, else the one chosen in the dialog.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A suffix naming a known type beats the chosen filter. With the PDF filter, "x.csv" is
    // written as CSV, "x" becomes "x.pdf", and "x.txt" becomes "x.txt.pdf".
    const ExportType* chosen = &ExportTypes.front();
    for (const ExportType& type : ExportTypes) {
        if (filter == type.Filter) {
            chosen = &type;
        }
    }
    for (const ExportType& type : ExportTypes) {
        if (suffix == type.Suffix) {
            chosen = &type;
        }
    }
    if (suffix != chosen->Suffix) {
        path += QString(".") + chosen->Suffix;
    }
    try {
        chosen->Write(report, path);
    } catch (const std::runtime_error& Error) {
        Ui::AskUser(Error.what(), Ui::StyleExclamationOk, Ui::ApplicationTitle);
    }
}
