// The simulator as it starts: the console window, set up as the program's main() sets it up.
// The benchmark points XDG_DATA_HOME at a scratch directory for the default database.
#include "FirstFrame.h"
#include "app/ApplicationIcon.h"
#include "app/ApplicationStyle.h"
#include "app/MainWindow.h"
#include "app/QtConsoleServices.h"
#include "app/QtUserInterface.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QString(modCommon::ApplicationTitle).toLower());
    QApplication::setApplicationDisplayName(QString(modCommon::ApplicationTitle));
    QApplication app(argc, argv);
    FirstFrame firstFrame;
    InstallApplicationStyle();
    QApplication::setWindowIcon(ProgramIcon());
    QtUserInterface messageBoxes;
    modCommon::SetUserInterface(&messageBoxes);
    QtConsoleServices services;
    MainWindow window(services);
    window.show();
    return QApplication::exec();
}
