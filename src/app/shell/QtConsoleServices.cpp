#include "app/shell/QtConsoleServices.h"

#include "app/shell/AboutDialog.h"
#include "app/editor/PatientEditorDialog.h"
#include "database/FilePaths.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>

namespace {

// Qt's filter list for the file type choices; "*.*" means every file, with or without a dot.
QStringList NameFilters(const std::string& Extension) {
    QStringList filters;
    for (const FileTypeChoice& choice : FileTypeChoices(Extension)) {
        QString caption = QString::fromStdString(choice.Caption);
        filters << caption.replace("(*.*)", "(*)");
    }
    return filters;
}

std::int16_t RunFileDialog(QFileDialog::AcceptMode Mode, std::string& FileName,
                           std::string& Directory, const std::string& Extension) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(Mode);
    dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(Extension));
    dialog.setDefaultSuffix(QString::fromStdString(Extension));
    dialog.setDirectory(QString::fromStdString(Directory));
    dialog.selectFile(QString::fromStdString(FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return ConsoleServices::DialogCancelled;
    }
    const std::string chosen = dialog.selectedFiles().front().toStdString();
    FileName = FilePaths::FileNamePart(chosen);
    Directory = FilePaths::DirectoryPart(chosen);
    return 0;
}

} // namespace

QtConsoleServices::QtConsoleServices() {
    m_Clock.start();
    m_ResponseTimer.setInterval(25);
    m_ResponseTimer.setObjectName("ResponseTimer");
    connect(&m_ResponseTimer, &QTimer::timeout, this, &QtConsoleServices::responseTimerTick);
}

std::int16_t QtConsoleServices::ShowOpenDialog(std::string& FileName, std::string& Directory,
                                               const std::string& Extension) {
    if (m_NextOpenAnswer) {
        FileName = FilePaths::FileNamePart(*m_NextOpenAnswer);
        Directory = FilePaths::DirectoryPart(*m_NextOpenAnswer);
        m_NextOpenAnswer.reset();
        return 0;
    }
    return RunFileDialog(QFileDialog::AcceptOpen, FileName, Directory, Extension);
}

std::int16_t QtConsoleServices::ShowSaveDialog(std::string& FileName, std::string& Directory,
                                               const std::string& Extension) {
    return RunFileDialog(QFileDialog::AcceptSave, FileName, Directory, Extension);
}

double QtConsoleServices::Now() {
    return static_cast<double>(m_Clock.nsecsElapsed()) * 1e-9;
}

void QtConsoleServices::SetResponseTimerEnabled(bool Enabled) {
    if (Enabled) {
        m_ResponseTimer.start();
    } else {
        m_ResponseTimer.stop();
    }
}

bool QtConsoleServices::ShowPatientEditor(Patient& CurrentPatient,
                                          const std::string& DatabasePath) {
    PatientEditorDialog editor(CurrentPatient, DatabasePath, QApplication::activeWindow());
    const bool confirmed = editor.exec() == QDialog::Accepted;
    // A patient whose parameters were on show when the editor closed has been seen.
    if (editor.Model().Editable()) {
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
        if (auto* console = qobject_cast<QMainWindow*>(window); console && console->isVisible()) {
            console->close();
            return;
        }
    }
    QCoreApplication::exit(0);
}

std::string QtConsoleServices::ProgramDirectory() {
    return QCoreApplication::applicationDirPath().toStdString();
}
