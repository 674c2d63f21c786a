#pragma once

#include "app/ConsoleView.h"
#include "app/ControlBinder.h"
#include "console/AudiometerMainForm.h"

#include <QMainWindow>

#include <memory>

class AudiogramDock;
class CoachDock;
class SessionController;
class QtConsoleServices;

// The audiometer console's window: the widgets of ConsoleView bound to the console model. Every
// widget event goes to the model's operation for it, and the window redraws from the model.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // Runs the console's start-up, which may create the default database.
    explicit MainWindow(QtConsoleServices& Services);
    ~MainWindow() override;

    AudiometerMainForm& Model() { return m_Model; }
    const ConsoleView& View() const { return m_View; }
    SessionController& Sessions() { return *m_Sessions; }

protected:
    // Closing the window, by its frame, Alt+F4 or File, Exit, ends the program only when the
    // session lets it: nothing unsaved is lost without the user's word.
    void closeEvent(QCloseEvent* Event) override;

private:
    void ConnectControls(QtConsoleServices& Services);
    // Runs one model operation and redraws.
    template <typename Operation> void Run(Operation&& Event) {
        Event();
        Refresh();
    }
    void Refresh();

    ConsoleView m_View;
    AudiometerMainForm m_Model;
    ControlBinder m_Binder;
    bool m_StatusLineShown = false;
    AudiogramDock* m_AudiogramDock; // beside the console, owned by the window
    // Watches the console beside the audiogram; it goes before the console it watches.
    std::unique_ptr<SessionController> m_Sessions;
    CoachDock* m_CoachDock = nullptr; // judges the session after every event; owned by the window
};
