/*
 * Stores the last chosen folder in the user's native settings under one key and reads it back,
 * with fallbacks when it is missing or gone.
 */
#include "app/shell/LastFolder.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace LastFolder {
namespace {

constexpr char FolderKey[] = "LastFolder";

QSettings Settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Orvik", "Orvik");
}

std::string WithSeparator(const QString& Folder) {
    // Example: "C:/Users/x/Documents" becomes "C:\Users\x\Documents\" with Windows separators.
    return QDir::toNativeSeparators(QDir(Folder).absolutePath() + '/').toStdString();
}

} // namespace

std::string Get() {
    // The folders are tried in order: stored, documents, home. The first one that is set and
    // exists wins, and the current directory is used if none does.
    for (const QString& folder :
         {Settings().value(FolderKey).toString(),
          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()}) {
        if (!folder.isEmpty() && QDir(folder).exists()) {
            return WithSeparator(folder);
        }
    }
    return WithSeparator(QDir::currentPath());
}

void Remember(const std::string& Directory) {
    Settings().setValue(FolderKey, QString::fromStdString(Directory));
}

} // namespace LastFolder
