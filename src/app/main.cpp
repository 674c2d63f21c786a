/*
 * Sets the application's name, version and window icon, installs Qt message boxes as the user
 * interface, and runs the main window until the event loop ends.
 */
#include "app/ApplicationIcon.h"
#include "app/MainWindow.h"
#include "app/QtConsoleServices.h"
#include "app/QtUserInterface.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString(modCommon::ApplicationTitle));
    QApplication::setApplicationDisplayName(QString(modCommon::ApplicationTitle));
    QApplication::setApplicationVersion(ORVIK_VERSION);
    QApplication::setWindowIcon(QIcon(ApplicationIcon(64)));

    QtUserInterface messageBoxes;
    modCommon::SetUserInterface(&messageBoxes);
    QtConsoleServices services;
    MainWindow window(services);
    window.show();
    const int result = QApplication::exec();
    // Cleared before messageBoxes goes out of scope, so nothing is left pointing at a destroyed
    // object.
    modCommon::SetUserInterface(nullptr);
    return result;
}
