/*
 * A dock under the console that shows the procedure coach's advice, with View entries for the dock
 * and the procedure report and a Tools entry for the Stenger test. Update takes a snapshot of the
 * log size, the last log entry, the audiogram points, whether a check exists and whether an exam
 * is on; only when it differs from the last one does it refill the panel and the open report.
 * During an exam the panel is silent and the report is closed and disabled. A running Stenger
 * dialog follows the log on every Update, and its result is added to the session and forces a
 * fresh judgement.
 */
#include "app/coach/CoachDock.h"

#include "app/audiogram/AudiogramPanel.h"
#include "app/coach/CoachPanel.h"
#include "app/coach/ProcedureReportDialog.h"
#include "app/coach/ProcedureReportPage.h"
#include "app/session/SessionController.h"
#include "app/coach/StengerDialog.h"
#include "app/shell/ViewMenu.h"
#include "coach/ProcedureCoach.h"
#include "base/UserInterface.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

// LazyDock receives MakePanel as the factory for the dock's contents.
CoachDock::CoachDock(QMainWindow& Window, AudiometerMainForm& Console, SessionController& Sessions,
                     AudiogramPanel& Audiogram)
    : LazyDock("Coach", &Window, [this] { return MakePanel(); }), m_Console(Console),
      m_Sessions(Sessions),
      m_Audiogram(Audiogram) {
    setObjectName("CoachDock");
    setAllowedAreas(Qt::AllDockWidgetAreas);
    // Under the console and the audiogram, where a line of advice takes the least from either.
    Window.addDockWidget(Qt::BottomDockWidgetArea, this);
    AddMenus(Window);
    // Both a changed audiogram and a check lead to Update.
    connect(&Audiogram, &AudiogramPanel::audiogramChanged, this, &CoachDock::Update);
    connect(&Audiogram, &AudiogramPanel::checked, this, &CoachDock::Update);
    // Sets the first snapshot; FillPanel returns early if the panel does not exist yet.
    Update();
}

StengerDialog* CoachDock::Stenger() const {
    return m_Stenger;
}

ProcedureReportDialog* CoachDock::Report() const {
    return m_Report;
}

void CoachDock::AddMenus(QMainWindow& Window) {
    ViewMenu::AddRememberedDock(Window, *this, "mnuViewCoach", "&Coach", "CoachShown", false);
    m_ShowReport = ViewMenu::MenuNamed(Window, "mnuView", "&View")
                       .addAction("&Procedure report", this, &CoachDock::ShowReport);
    m_ShowReport->setObjectName("mnuViewProcedureReport");

    QMenu& tools = ViewMenu::MenuNamed(Window, "mnuTools", "&Tools");
    auto* stenger = tools.addAction("&Stenger test…", this, &CoachDock::StartStenger);
    stenger->setObjectName("mnuToolsStenger");
}

void CoachDock::Update() {
    const std::vector<LogEntry>& log = m_Sessions.Log().Entries();
    Judged now{log.size(), log.empty() ? std::nullopt : std::optional<LogEntry>(log.back()),
               m_Audiogram.Audiogram().Points(), m_Audiogram.LastCheck().has_value(),
               m_Sessions.InExam()};
    // The Stenger dialog follows the log on every call, before the snapshot comparison below can
    // return early.
    if (m_Stenger) {
        m_Stenger->Follow(log);
    }
    // An equal snapshot skips judging, refilling and rebuilding the report.
    if (m_Judged == now) {
        return;
    }
    // In an exam the report entry is disabled and an open report is closed.
    m_ShowReport->setEnabled(!now.Exam);
    if (now.Exam && m_Report) {
        m_Report->close();
    }
    m_Judged = std::move(now);
    FillPanel();
    if (m_Report) {
        m_Report->ShowHtml(ReportHtml());
    }
}

QWidget* CoachDock::MakePanel() {
    // Filled at once from the current snapshot, so a panel created late still shows the latest
    // advice.
    m_Panel = new CoachPanel(this);
    FillPanel();
    return m_Panel;
}

void CoachDock::FillPanel() {
    // Nothing to fill before the panel exists or before the first Update.
    if (m_Panel == nullptr || !m_Judged) {
        return;
    }
    if (m_Judged->Exam) {
        m_Panel->ShowSilent();
    } else {
        const std::vector<LogEntry>& log = m_Sessions.Log().Entries();
        std::vector<Judgement> findings;
        std::vector<Judgement> notes;
        for (Judgement& judged : ProcedureCoach::Judge(log, m_Audiogram.Audiogram())) {
            // Notes are always shown; other judgements only when they are not Kept.
            if (judged.IsNote()) {
                notes.push_back(std::move(judged));
            } else if (!judged.Kept) {
                findings.push_back(std::move(judged));
            }
        }
        m_Panel->ShowFindings(findings, notes, log);
    }
}

QString CoachDock::ReportHtml() const {
    // The report is built from the session record as it is at call time.
    const SessionRecord session = m_Sessions.Record();
    const ProcedureReport report = ProcedureReports::Make(
        session.Log, session.Audiogram, m_Audiogram.LastCheck(), session.StengerTests);
    return ProcedureReportPage::Html(report, session.Log,
                                     QString::fromStdString(session.PatientName));
}

QString CoachDock::ExportPage() const {
    // Empty during an exam, when the report entry is also disabled.
    return m_Sessions.InExam() ? QString() : ReportHtml();
}

void CoachDock::ShowReport() {
    // One report dialog is reused while it is open; it is deleted on close.
    if (!m_Report) {
        m_Report = new ProcedureReportDialog(window());
        m_Report->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_Report->ShowHtml(ReportHtml());
    m_Report->show();
    m_Report->raise();
}

void CoachDock::StartStenger() {
    const auto setup = StengerTest::Suggest(m_Audiogram.Audiogram());
    // Suggest gives nothing when no frequency qualifies; the message says what is needed.
    if (!setup) {
        Ui::AskUser("The Stenger test needs the air thresholds of both ears at a frequency "
                           "where they differ by 20 dB or more. Store them first.",
                           Ui::StyleOkOnly, Ui::ApplicationTitle);
        return;
    }
    // Only one Stenger dialog at a time: the old one is closed first.
    if (m_Stenger) {
        m_Stenger->close();
    }
    m_Stenger = new StengerDialog(*setup, m_Console, m_Sessions.Log().Entries(), window());
    m_Stenger->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_Stenger, &StengerDialog::consoleChanged, this, &CoachDock::consoleChanged);
    connect(m_Stenger, &StengerDialog::finished, this, [this](const StengerRecord& Result) {
        m_Sessions.AddStengerTest(Result);
        // Dropping the snapshot makes the next comparison fail, so the panel and the report are
        // rebuilt with the new test included.
        m_Judged.reset();
        Update();
    });
    m_Stenger->show();
    // The dialog's signals are connected before SetUpConsole, so consoleChanged emitted while
    // setting up reaches this dock's signal.
    m_Stenger->SetUpConsole();
}
