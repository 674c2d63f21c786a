#pragma once

#include <QObject>

class AudiometerMainForm;
class QAction;
class QMainWindow;
struct ConsoleView;

// The cases' commands on the console's window: Edit, New patient from audiogram, after Edit,
// Patient, and Practice, Random case, which makes a random case the current patient. Both are
// closed while an exam runs, and the first while the database is the read-only case library.
class CaseCommands final : public QObject {
    Q_OBJECT
public:
    CaseCommands(QMainWindow& Window, const ConsoleView& View, AudiometerMainForm& Console);

    // After every event of the console.
    void Update();

signals:
    // The current patient changed outside a control event: the window must redraw.
    void consoleChanged();

private:
    void NewPatientFromAudiogram();
    void PracticeRandomCase();

    QMainWindow& m_Window;
    AudiometerMainForm& m_Console;
    QAction* m_FromAudiogram;
    QAction* m_RandomCase;
};
