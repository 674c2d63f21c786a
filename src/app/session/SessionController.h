#pragma once

#include "console/ConsoleObserver.h"
#include "patient/Patient.h"
#include "session/ExamRun.h"
#include "session/SessionLog.h"
#include "session/SessionRecord.h"
#include "session/SessionRecovery.h"
#include "session/UnsavedWork.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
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
// hand-in. Work that is not saved is never given up without a question, and is kept in a
// recovery file meanwhile, offered back at the next start if the program ends without asking. It
// watches the console after the audiogram panel, which the console tells first.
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

    // The menu commands. Saving and handing in tell whether the file was written.
    bool SaveSession();
    void OpenSession();
    void ExportLog();
    void StartExam();
    bool HandIn();
    void ReviewRunning();

    // Whether the program may end now: an exam must be handed in first, and a practice session
    // with work not saved is saved or given up as the user chooses. True when nothing is lost.
    bool MayEnd();
    // Offers back, one after the other, the sessions that programs ended before left in the
    // recovery directory, until one is restored.
    void OfferRecovery();

    // Starts an exam on Examinee for Trainee without asking; Code must be ExamCode::Valid. An
    // exam that goes on from a recovery file passes what it had done.
    void BeginExam(const Patient& Examinee, const std::string& Code, const std::string& Trainee,
                   const SessionRecord* Earlier = nullptr);
    // Ends the running exam without a file; the caller has kept its session (Record()).
    void EndExam();
    // While set, Hand in and quitting hand the exam in through HandInExam (an exam set's).
    void SetExamHandIn(std::function<bool()> HandInExam) { m_ExamHandIn = std::move(HandInExam); }
    // Whether the practice session may give way to what Next says ("quitting"): asks to save
    // work that is not saved.
    bool PracticeMayEnd(const std::string& Next);
    // Where the running session is kept for recovery.
    const SessionRecovery& Recovery() const { return m_Recovery; }
    // The work of the running session that no file holds.
    UnsavedWork Unsaved() const { return m_SaveMark.Since(Record()); }
    // Opens a review of Session, checked against Tested where the patient is known, as for the
    // running session, else against its patient in the current database.
    ReviewWindow* Review(SessionRecord Session, std::optional<Patient> Tested = std::nullopt);

signals:
    // The console's controls changed outside a control event: the window must redraw.
    void consoleChanged();

private:
    // A File menu command above Exit.
    QAction* AddFileCommand(const char* Name, const QString& Caption,
                            std::function<void()> Command);
    // A new session, or one that goes on from Earlier entries.
    void NewLog(std::vector<LogEntry> Earlier = {});
    void UpdateCommands();
    void ShowLog();
    // Asks for a file to save to; empty when cancelled.
    std::string AskSavePath(const std::string& DefaultName, const std::string& Extension);
    // Writes Session to a file the user chooses, named Proposed; false when cancelled or failed.
    bool SaveAs(const SessionRecord& Session, const std::string& Proposed);
    // Hands Session in to the folder the user chooses, under its hand-in name or a numbered one
    // where that is taken, never over another file; false when cancelled or failed.
    bool HandInTo(const SessionRecord& Session);
    // After a change of the session: the recovery file holds what is not saved, or goes.
    void KeepForRecovery();
    // Takes up a left-over session where it stopped; false, with the user told, when its
    // patient cannot be found.
    bool Restore(const SessionRecovery::Recovered& Left);

    QMainWindow& m_Window;
    const ConsoleView& m_View;
    AudiometerMainForm& m_Console;
    QtConsoleServices& m_Services;
    AudiogramPanel& m_Panel;
    ObserverHandle m_Watching;
    std::unique_ptr<SessionLog> m_Log;
    std::vector<StengerRecord> m_StengerTests;
    std::unique_ptr<ExamRun> m_Exam;
    std::function<bool()> m_ExamHandIn;
    SaveMark m_SaveMark;
    SessionRecovery m_Recovery;
    int m_PresentationsSinceKept = 0;
    bool m_RecoveryFailureTold = false; // once a session: the user can do nothing about it

    LazyDock* m_LogDock;
    LogTable* m_LogTable = nullptr;
    QAction* m_OpenSession = nullptr;
    QAction* m_StartExam = nullptr;
    QAction* m_HandIn = nullptr;
    QAction* m_Review = nullptr;
};
