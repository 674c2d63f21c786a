#pragma once

#include "console/ConsoleObserver.h"
#include "session/ExamRun.h"
#include "session/ObserverFanOut.h"
#include "session/SessionLog.h"
#include "session/SessionRecord.h"

#include <QObject>

#include <memory>
#include <string>

class AudiogramPanel;
class AudiometerMainForm;
class LazyDock;
class LogTable;
class QAction;
class QDockWidget;
class QMainWindow;
class QtConsoleServices;
class ReviewWindow;
struct ConsoleView;

// The session around the console: the log kept of everything the trainee does, saving and
// opening session files, the "Log" dock, the tutor's review, and exams from their start to the
// hand-in. It watches the console beside the audiogram panel, which already holds the console's
// one observer slot, through a fan-out that tells the panel first.
class SessionController final : public QObject, public ConsoleObserver {
    Q_OBJECT
public:
    SessionController(QMainWindow& Window, const ConsoleView& View, AudiometerMainForm& Console,
                      QtConsoleServices& Services, AudiogramPanel& Panel);
    ~SessionController() override;

    void Observe(const ConsoleEvent& Event) override;

    const SessionLog& Log() const { return *m_Log; }
    bool InExam() const { return m_Exam != nullptr; }
    // The running session as a session file holds it.
    SessionRecord Record() const;
    // A guided Stenger test came to its result; it is saved with the session.
    void AddStengerTest(const StengerRecord& Result);

    // The menu commands.
    void SaveSession();
    void OpenSession();
    void ExportLog();
    void StartExam();
    void HandIn();
    void ReviewRunning();

    // Starts an exam on Examinee without asking; Code must be ExamCode::Valid.
    void BeginExam(const Patient& Examinee, const std::string& Code);
    // Opens a review of Session, checked against its patient in the current database.
    ReviewWindow* Review(SessionRecord Session);

signals:
    // The console's controls changed outside a control event: the window must redraw.
    void consoleChanged();

private:
    // A File menu command above Exit.
    QAction* AddFileCommand(const char* Name, const QString& Caption,
                            void (SessionController::*Command)());
    void NewLog();
    // Whether the practice log may give way to an exam's: asks when it holds a presentation.
    bool PracticeMayEnd() const;
    void UpdateCommands();
    void ShowLog();
    // Asks for a file to save to; empty when cancelled.
    std::string AskSavePath(const std::string& DefaultName, const std::string& Extension);

    QMainWindow& m_Window;
    const ConsoleView& m_View;
    AudiometerMainForm& m_Console;
    QtConsoleServices& m_Services;
    AudiogramPanel& m_Panel;
    ObserverFanOut m_Observers;
    std::unique_ptr<SessionLog> m_Log;
    std::vector<StengerRecord> m_StengerTests;
    std::unique_ptr<ExamRun> m_Exam;
    std::string m_Directory; // where the last session file went

    LazyDock* m_LogDock;
    LogTable* m_LogTable = nullptr;
    QAction* m_OpenSession = nullptr;
    QAction* m_StartExam = nullptr;
    QAction* m_HandIn = nullptr;
    QAction* m_Review = nullptr;
};
