#pragma once

#include "app/console/ConsoleView.h"
#include "app/widgets/ControlBinder.h"
#include "console/AudiometerMainForm.h"

#include <QMainWindow>

#include <memory>

class AudiogramDock;
class CaseCommands;
class PresentButton;
class QKeyEvent;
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

    // The key that presents each channel while it is held, as a clinical audiometer's present
    // bar does, wherever the focus is in the console.
    struct PresentKey {
        Qt::Key Key;
        PresentButton* ConsoleView::*Button;
    };
    static constexpr PresentKey PresentKeys[] = {{Qt::Key_1, &ConsoleView::cmdSignalPresent},
                                                 {Qt::Key_2, &ConsoleView::cmdMaskerPresent}};

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    // Closing the window, by its frame, Alt+F4 or File, Exit, ends the program only when the
    // session lets it: nothing unsaved is lost without the user's word.
    void closeEvent(QCloseEvent* Event) override;

private:
    void ConnectControls(QtConsoleServices& Services);
    PresentButton* PresentButtonOfKey(const QKeyEvent& Key) const;
    // Help, Keys: every key of the console and its shortcuts.
    void ShowKeys();
    void ArrangeDocks();
    // Moves the window back inside the screen, and makes it smaller if it must, when a dock that
    // comes or goes has made it grow beyond.
    void KeepOnScreen();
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
    CaseCommands* m_Cases = nullptr;  // owned by the window
};
