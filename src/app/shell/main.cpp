/*
 * Starts the console program. It first answers command-line requests that need no window and
 * refuses to start without a display. Then it builds the application, checks the options and opens
 * the main window. The message-box interface lives on main's stack, so it is installed for the
 * core before the window is made and removed after the event loop ends. A database file named on
 * the command line is opened through the window's own Open entry, with the open dialog answered in
 * advance.
 */
#include "app/shell/CommandLine.h"
#include "app/shell/DisplayCheck.h"
#include "app/shell/MainWindow.h"
#include "app/shell/ProgramSetUp.h"
#include "app/shell/QtConsoleServices.h"
#include "app/shell/QtUserInterface.h"
#include "app/session/SessionController.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    NameProgram();
    QApplication::setApplicationVersion(ORVIK_VERSION);
    if (const std::optional<int> answered = CommandLine::AnswerWithoutWindow(argc, argv)) {
        return *answered;
    }
    const std::string missing =
        DisplayCheck::MissingDisplay(DisplayCheck::CurrentEnvironment(argc, argv));
    if (!missing.empty()) {
        std::fprintf(stderr, "orvik: %s\n", missing.c_str());
        return 1;
    }

    // The handler watches Qt's messages only while QApplication is built, so a platform failure
    // there ends through DisplayCheck; afterwards the default handler is back.
    qInstallMessageHandler(DisplayCheck::EndOnPlatformFailure);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    DressProgram();
    const std::optional<CommandLine::Options> options =
        CommandLine::Parse(QApplication::arguments());
    if (!options) {
        return CommandLine::BadArguments;
    }
    // The open dialog accepts only a file that is there; so does the command line.
    if (!options->DatabaseFile.isEmpty() && !QFileInfo(options->DatabaseFile).isFile()) {
        std::fprintf(stderr, "orvik: %s: no such file\n", qPrintable(options->DatabaseFile));
        return 1;
    }
    QApplication::setDesktopFileName(QStringLiteral(ORVIK_APP_ID));

    QtUserInterface messageBoxes;
    Ui::SetUserInterface(&messageBoxes);
    QtConsoleServices services;
    MainWindow window(services);
    if (!options->DatabaseFile.isEmpty()) {
        // The next open dialog returns this path, so triggering Open loads it without asking the
        // user.
        services.AnswerNextOpenDialog(options->DatabaseFile.toStdString());
        window.View().mnuFileOPen->trigger();
    }
    window.show();
    // Once the window is up: a session that a program ended before left behind is offered back.
    QTimer::singleShot(0, &window, [&window] { window.Sessions().OfferRecovery(); });
    const int result = QApplication::exec();
    // messageBoxes is destroyed at return; clearing it first leaves the core no pointer to it.
    Ui::SetUserInterface(nullptr);
    return result;
}
