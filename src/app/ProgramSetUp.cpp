/*
 * Sets the program's lowercase and display names from Ui::ApplicationTitle, and installs its style
 * and window icon.
 */
#include "app/ProgramSetUp.h"

#include "app/ApplicationIcon.h"
#include "app/ApplicationStyle.h"
#include "base/UserInterface.h"

#include <QApplication>

void NameProgram() {
    QApplication::setApplicationName(QString(Ui::ApplicationTitle).toLower());
    QApplication::setApplicationDisplayName(QString(Ui::ApplicationTitle));
}

void DressProgram() {
    InstallApplicationStyle();
    QApplication::setWindowIcon(ProgramIcon());
}
