/*
 * Sets the application's names from Ui::ApplicationTitle, and gives it its style and its icon.
 */
#include "app/shell/ProgramSetUp.h"

#include "app/shell/ApplicationIcon.h"
#include "app/shell/ApplicationStyle.h"
#include "base/UserInterface.h"

#include <QApplication>

void NameProgram() {
    // The internal name is the title in lower case; the display name keeps the title as written.
    QApplication::setApplicationName(QString(Ui::ApplicationTitle).toLower());
    QApplication::setApplicationDisplayName(QString(Ui::ApplicationTitle));
}

void DressProgram() {
    InstallApplicationStyle();
    QApplication::setWindowIcon(ProgramIcon());
}
