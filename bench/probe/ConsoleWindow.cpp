// The simulator as it starts: the console window, set up as the program's main() sets it up.
// The benchmark points XDG_DATA_HOME at a scratch directory for the default database.
#include "FirstFrame.h"
#include "app/shell/MainWindow.h"
#include "app/shell/ProgramSetUp.h"
#include "app/shell/QtConsoleServices.h"
#include "app/shell/QtUserInterface.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    NameProgram();
    QApplication app(argc, argv);
    FirstFrame firstFrame;
    DressProgram();
    QtUserInterface messageBoxes;
    Ui::SetUserInterface(&messageBoxes);
    QtConsoleServices services;
    MainWindow window(services);
    window.show();
    return QApplication::exec();
}
