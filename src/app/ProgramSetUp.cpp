#include "app/ProgramSetUp.h"

#include "app/ApplicationIcon.h"
#include "app/ApplicationStyle.h"
#include "database/modCommon.h"

#include <QApplication>

void NameProgram() {
    QApplication::setApplicationName(QString(modCommon::ApplicationTitle).toLower());
    QApplication::setApplicationDisplayName(QString(modCommon::ApplicationTitle));
}

void DressProgram() {
    InstallApplicationStyle();
    QApplication::setWindowIcon(ProgramIcon());
}
