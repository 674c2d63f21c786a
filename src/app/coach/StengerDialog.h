#pragma once

#include "coach/StengerTest.h"
#include "session/LogEntry.h"

#include <QDialog>

#include <cstddef>
#include <vector>

class AudiometerMainForm;
class QLabel;
class QPushButton;

// Tools -> Stenger test...: walks the trainee through the guided test beside the console, never
// in its way. "Set up console" puts the console where the step needs it; the trainee presents
// with the console's own button, and the dialog reads the answer from the session log.
class StengerDialog final : public QDialog {
    Q_OBJECT
public:
    // Log holds the session so far: only presentations after it count.
    StengerDialog(const StengerSetup& Setup, AudiometerMainForm& Console,
                  const std::vector<LogEntry>& Log, QWidget* Parent);

    const StengerTest& Test() const { return m_Test; }
    // Reads the entries the log gained since the last call.
    void Follow(const std::vector<LogEntry>& Log);
    void SetUpConsole();

signals:
    // The console's controls changed: the window must redraw.
    void consoleChanged();
    void finished(const StengerRecord& Result);

private:
    void Redraw();

    StengerTest m_Test;
    AudiometerMainForm& m_Console;
    std::size_t m_Read; // log entries already read
    QLabel* m_Instruction;
    QPushButton* m_SetUp;
};
