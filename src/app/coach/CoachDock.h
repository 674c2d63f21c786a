#pragma once

#include "audiogram/TraineeAudiogram.h"
#include "session/LogEntry.h"

#include "app/widgets/LazyDock.h"
#include <QPointer>

#include <optional>

class AudiogramPanel;
class AudiometerMainForm;
class CoachPanel;
class ProcedureReportDialog;
class QAction;
class QMainWindow;
class SessionController;
class StengerDialog;

// The procedure coach in the window: the "Coach" dock (hidden unless the user showed it in an
// earlier run, View -> Coach) with the findings while practising, View -> Procedure report, and
// Tools -> Stenger test... It reads the running session's log and the trainee's audiogram.
class CoachDock final : public LazyDock {
    Q_OBJECT
public:
    CoachDock(QMainWindow& Window, AudiometerMainForm& Console, SessionController& Sessions,
              AudiogramPanel& Audiogram);

    // The open dialogs, or nullptr.
    StengerDialog* Stenger() const;
    ProcedureReportDialog* Report() const;

    // Judges the session again when its log, its audiogram or its mode changed since last time.
    void Update();
    // The running session's procedure report as a page.
    QString ReportHtml() const;
    // The page for the audiogram's PDF export: none during an exam, which the coach keeps for
    // the tutor.
    QString ExportPage() const;
    void ShowReport();
    // Opens the guided test where the audiogram shows a difference between the ears; tells the
    // trainee what to store first when it shows none.
    void StartStenger();

signals:
    // The console's controls changed outside a control event: the window must redraw.
    void consoleChanged();

private:
    void AddMenus(QMainWindow& Window);
    QWidget* MakePanel();
    void FillPanel();

    AudiometerMainForm& m_Console;
    SessionController& m_Sessions;
    AudiogramPanel& m_Audiogram;
    CoachPanel* m_Panel = nullptr;
    QPointer<ProcedureReportDialog> m_Report;
    QPointer<StengerDialog> m_Stenger;
    QAction* m_ShowReport = nullptr;
    // What the findings shown were judged from.
    struct Judged {
        std::size_t Entries = 0;
        std::optional<LogEntry> Last;
        std::vector<AudiogramPoint> Points;
        bool Checked = false; // the report's accuracy mark comes from the check
        bool Exam = false;
        bool operator==(const Judged&) const = default;
    };
    std::optional<Judged> m_Judged;
};
