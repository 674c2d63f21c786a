/*
 * Runs one modal Qt file dialog for a patient database file, set up by purpose. Open accepts only
 * existing files, while SaveAs and CopyTo accept any name. CopyTo also gets its own title and
 * button and skips Qt's overwrite question. The chosen path is split back into file name and
 * directory, so the caller keeps both for the next dialog.
 */
#include "app/shell/DatabaseFileDialog.h"

#include "console/ConsoleServices.h"
#include "database/FilePaths.h"

#include <QApplication>
#include <QFileDialog>

namespace DatabaseFileDialog {
namespace {

// Qt's filter list for the file type choices; "*.*" means every file, with or without a dot.
QStringList NameFilters(const std::string& Extension) {
    QStringList filters;
    for (const FileTypeChoice& choice : FileTypeChoices(Extension)) {
        QString caption = QString::fromStdString(choice.Caption);
        // Example: a caption ending "(*.*)" ends in "(*)" instead, since Qt's "*.*" would hide
        // files whose names have no dot.
        filters << caption.replace("(*.*)", "(*)");
    }
    return filters;
}

} // namespace

bool Run(Purpose Why, std::string& FileName, std::string& Directory, const std::string& Extension) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(Why == Purpose::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(Why == Purpose::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (Why == Purpose::CopyTo) {
        dialog.setWindowTitle("Copy Patient to Database");
        dialog.setLabelText(QFileDialog::Accept, "&Copy");
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    dialog.setNameFilters(NameFilters(Extension));
    // Qt appends Extension to a typed name that has no suffix of its own.
    dialog.setDefaultSuffix(QString::fromStdString(Extension));
    dialog.setDirectory(QString::fromStdString(Directory));
    dialog.selectFile(QString::fromStdString(FileName));
    // An accepted dialog with no selected file counts as cancelled, and FileName and Directory are
    // then left as they were.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    const std::string chosen = dialog.selectedFiles().front().toStdString();
    FileName = FilePaths::FileNamePart(chosen);
    Directory = FilePaths::DirectoryPart(chosen);
    return true;
}

} // namespace DatabaseFileDialog
