// Starts a bare Qt window ("bare"), a bare window showing one line of text ("text") or the
// audiometer console ("console") on the offscreen platform, and ends as soon as the window has
// painted its first frame. The start-up benchmark runs it as a child
// process, timing it and reading its peak memory.
#include "app/MainWindow.h"
#include "app/QtConsoleServices.h"
#include "app/QtUserInterface.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace {

// Ends the event loop at the first paint of the watched window.
class FirstFrame final : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) {
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(Watched, Event);
    }
};

// The console's services with the program's directory in a scratch place, so the default
// database it creates goes nowhere that matters.
class ScratchServices final : public QtConsoleServices {
public:
    std::string ProgramDirectory() override { return m_Directory.path().toStdString(); }
    // The default database goes to the scratch directory, never to the user's data.
    std::optional<std::string> EnvironmentVariable(const std::string&) override { return {}; }

private:
    QTemporaryDir m_Directory;
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* mode = argc > 1 ? argv[1] : "bare";
    QApplication app(argc, argv);
    QtUserInterface messageBoxes;
    modCommon::SetUserInterface(&messageBoxes);
    FirstFrame firstFrame;

    std::unique_ptr<ScratchServices> services;
    std::unique_ptr<QWidget> window;
    if (std::strcmp(mode, "console") == 0) {
        services = std::make_unique<ScratchServices>();
        window = std::make_unique<MainWindow>(*services);
    } else if (std::strcmp(mode, "text") == 0) {
        // Text makes Qt load the system's font database, which every window with text pays for.
        window = std::make_unique<QLabel>("Orvik");
        window->resize(640, 480);
    } else {
        window = std::make_unique<QWidget>();
        window->resize(640, 480);
    }
    window->installEventFilter(&firstFrame);
    window->show();
    const int result = QApplication::exec();
    modCommon::SetUserInterface(nullptr);
    return result;
}
