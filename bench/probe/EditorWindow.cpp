// The patient editor opened on the database file named by the first argument. It prints how long
// the editor took from the start of its construction to its first frame. The editor opens from
// the console, which has loaded the system's fonts already, so they are loaded before the clock
// starts.
#include "FirstFrame.h"
#include "app/shell/ApplicationStyle.h"
#include "app/editor/PatientEditorDialog.h"
#include "app/shell/QtUserInterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        return 2;
    }
    QApplication app(argc, argv);
    InstallApplicationStyle();
    QtUserInterface messageBoxes;
    Ui::SetUserInterface(&messageBoxes);
    Patient current;
    QFontMetrics(QApplication::font()).height();

    QElapsedTimer clock;
    FirstFrame firstFrame(&clock);
    clock.start();
    PatientEditorDialog editor(current, argv[1]);
    editor.show();
    return QApplication::exec();
}
