/*
 * Implements the console's services with Qt. The file dialogs go through DatabaseFileDialog and
 * return 0 or DialogCancelled, and AnswerNextOpenDialog can answer one open dialog in advance. A
 * QElapsedTimer started at construction gives Now. A 25 ms QTimer emits responseTimerTick while it
 * is enabled. The patient editor adds the protected patients whose parameters it showed to
 * m_Unlocked, and EndProgram closes the visible console or ends the event loop.
 */
#include "app/shell/QtConsoleServices.h"

#include "app/shell/AboutDialog.h"
#include "app/editor/PatientEditorDialog.h"
#include "app/shell/DatabaseFileDialog.h"
#include "database/FilePaths.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>

namespace {

std::int16_t RunFileDialog(DatabaseFileDialog::Purpose Why, std::string& FileName,
                           std::string& Directory, const std::string& Extension) {
    // The dialog's bool becomes the console's code: 0 for a chosen file, DialogCancelled for a
    // cancel.
    return DatabaseFileDialog::Run(Why, FileName, Directory, Extension)
               ? std::int16_t{0}
               : ConsoleServices::DialogCancelled;
}

} // namespace

QtConsoleServices::QtConsoleServices() {
    // Started at once, so Now counts seconds from construction.
    m_Clock.start();
    m_ResponseTimer.setInterval(25);
    m_ResponseTimer.setObjectName("ResponseTimer");
    connect(&m_ResponseTimer, &QTimer::timeout, this, &QtConsoleServices::responseTimerTick);
}

std::int16_t QtConsoleServices::ShowOpenDialog(std::string& FileName, std::string& Directory,
                                               const std::string& Extension) {
    // The stored answer is used once and then reset, so only the next open dialog is skipped.
    // Extension is not checked against the stored path.
    if (m_NextOpenAnswer) {
        FileName = FilePaths::FileNamePart(*m_NextOpenAnswer);
        Directory = FilePaths::DirectoryPart(*m_NextOpenAnswer);
        m_NextOpenAnswer.reset();
        return 0;
    }
    return RunFileDialog(DatabaseFileDialog::Purpose::Open, FileName, Directory, Extension);
}

std::int16_t QtConsoleServices::ShowSaveDialog(std::string& FileName, std::string& Directory,
                                               const std::string& Extension) {
    return RunFileDialog(DatabaseFileDialog::Purpose::SaveAs, FileName, Directory, Extension);
}

bool QtConsoleServices::ShowFolderDialog(std::string& Folder, const std::string& Title) {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(Title),
                       QString::fromStdString(Folder));
    // Directory mode with ShowDirsOnly lists only folders, and selectedFiles then holds the chosen
    // folder.
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    Folder = dialog.selectedFiles().front().toStdString();
    return true;
}

double QtConsoleServices::Now() {
    // Nanoseconds become seconds: 1,500,000,000 ns gives 1.5.
    return static_cast<double>(m_Clock.nsecsElapsed()) * 1e-9;
}

void QtConsoleServices::SetResponseTimerEnabled(bool Enabled) {
    if (Enabled) {
        m_ResponseTimer.start();
    } else {
        m_ResponseTimer.stop();
    }
}

bool QtConsoleServices::ShowPatientEditor(Patient& CurrentPatient, const std::string& DatabasePath,
                                          DatabaseAccess Access, const std::string& CopyProposal) {
    PatientEditorDialog editor(CurrentPatient, DatabasePath, Access, CopyProposal,
                               QApplication::activeWindow());
    const bool confirmed = editor.exec() == QDialog::Accepted;
    // A patient whose parameters were on show when the editor closed has been seen.
    if (editor.Model().Editable()) {
        // The editor's patient is added whenever its parameters were editable at close, whether
        // the user confirmed or cancelled. The current patient is added only on confirm.
        m_Unlocked.Add(editor.Model().EditorPatient());
        if (confirmed) {
            m_Unlocked.Add(CurrentPatient);
        }
    }
    return confirmed;
}

void QtConsoleServices::ShowAboutBox() {
    AboutDialog about(QApplication::activeWindow());
    about.exec();
}

void QtConsoleServices::EndProgram() {
    // The console's window asks before it closes; the program ends with it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Only the first visible main window is closed. Its closeEvent may refuse, and the program
        // then keeps running.
        if (auto* console = qobject_cast<QMainWindow*>(window); console && console->isVisible()) {
            console->close();
            return;
        }
    }
    // With no visible console there is no one to ask, so the event loop ends at once with code 0.
    QCoreApplication::exit(0);
}

std::string QtConsoleServices::ProgramDirectory() {
    return QCoreApplication::applicationDirPath().toStdString();
}
