// The patient editor as a user opens it: the console started on the database file named by the
// first argument, as `orvik FILE` starts it, shows its first frame; then Edit -> Patient. It
// prints how long the editor took from that command to its own first frame, with what the
// console had already loaded (fonts, glyphs, style) warm, as it is for the user.
#include "FirstFrame.h"
#include "app/shell/MainWindow.h"
#include "app/editor/PatientEditorDialog.h"
#include "app/shell/ProgramSetUp.h"
#include "app/shell/QtConsoleServices.h"
#include "app/shell/QtUserInterface.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        return 2;
    }
    NameProgram();
    QApplication app(argc, argv);
    DressProgram();
    QtUserInterface messageBoxes;
    Ui::SetUserInterface(&messageBoxes);
    QtConsoleServices services;
    MainWindow window(services);
    services.AnswerNextOpenDialog(argv[1]);
    window.View().mnuFileOPen->trigger();
    window.show();

    QElapsedTimer clock;
    const FirstFrame editorFrame(&clock, [](const QObject* Painted) {
        const auto* widget = qobject_cast<const QWidget*>(Painted);
        return widget != nullptr && qobject_cast<const PatientEditorDialog*>(widget->window());
    });
    const FrameWatch consoleFrame(nullptr, [&] {
        clock.start();
        window.View().mnuEditPatients->trigger(); // runs the editor's own event loop
    });
    return QApplication::exec();
}
