#pragma once

#include <QDockWidget>

#include <functional>

class AudiogramPanel;
class AudiometerMainForm;
class QAction;
class QMainWindow;
class UnlockedPatients;
struct ConsoleView;

// The "Audiogram" dock at the right of the console, with View -> Audiogram to show or hide it
// (shown unless the user hid it in an earlier run) and File -> Export audiogram. Its panel
// watches the console.
class AudiogramDock final : public QDockWidget {
    Q_OBJECT
public:
    AudiogramDock(QMainWindow& Window, const ConsoleView& View, AudiometerMainForm& Console,
                  const UnlockedPatients& Unlocked);

    AudiogramPanel& Panel() { return *m_Panel; }

    // Asks for a file and writes the audiogram there as PNG, PDF or CSV by the type chosen.
    void Export();
    // What the PDF export gives the procedure report's page; without it, or when it gives an
    // empty text, the PDF has no such page.
    void SetProcedurePage(std::function<QString()> Page) { m_ProcedurePage = std::move(Page); }

private:
    AudiogramPanel* m_Panel;
    std::function<QString()> m_ProcedurePage;
};
