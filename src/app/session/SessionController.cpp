/*
 * Ties the console, the audiogram panel and the main window to a session log. It observes console
 * events and audiogram edits, records them in m_Log, refreshes the lazily built log dock, and
 * writes the session to a recovery file from time to time. It adds the File commands for sessions
 * and exams and the View review command, and enables them by whether an exam runs. An exam is the
 * ExamRun held in m_Exam; while it exists the check, review and opening of sessions are closed,
 * and quitting needs a hand-in. Record gathers the current state into the SessionRecord used for
 * saving, hand-in, review and recovery.
 */
#include "app/session/SessionController.h"

#include "app/audiogram/AudiogramPanel.h"
#include "app/console/ConsoleView.h"
#include "app/session/ExamDialog.h"
#include "app/session/LastTrainee.h"
#include "app/session/LogTable.h"
#include "app/session/ReviewWindow.h"
#include "app/shell/LastFolder.h"
#include "app/shell/QtConsoleServices.h"
#include "app/shell/ViewMenu.h"
#include "app/widgets/LazyDock.h"
#include "audiogram/FileFormatError.h"
#include "base/UserInterface.h"
#include "console/AudiometerMainForm.h"
#include "console/PatientName.h"
#include "database/AtomicFile.h"
#include "session/DatabasePatients.h"
#include "session/HandIn.h"
#include "session/LogCsv.h"
#include "session/SessionFile.h"

#include <QDateTime>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <chrono>
#include <utility>
#include <variant>

namespace {

// A presentation is quick to make again; a few at most are lost with the program.
constexpr int PresentationsBetweenKeeps = 5;

// Shows Message in an exclamation box with only an OK button; the answer is ignored.
void Tell(const std::string& Message) {
    Ui::AskUser(Message, Ui::StyleExclamationOk, Ui::ApplicationTitle);
}

// "the exam TRAIN42 on "Mrs A"", "a practice session on "Mrs A"".
std::string Described(const SessionRecord& Session) {
    const std::string patient = " on \"" + Session.PatientName + "\"";
    return Session.ExamCode ? "the exam " + *Session.ExamCode + patient
                            : "a practice session" + patient;
}

// Converts the file time through the system clock to whole seconds, then formats it in local time
// as day, month name, year and 24-hour time.
std::string WrittenAt(std::filesystem::file_time_type Time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(Time).time_since_epoch());
    return QDateTime::fromSecsSinceEpoch(seconds.count())
        .toString("d MMMM yyyy, HH:mm")
        .toStdString();
}

// A name that every file system takes: characters that separate or confuse paths become '_'.
std::string FileNameOf(std::string Name) {
    // For example "A/B: C" becomes "A_B_ C".
    for (char& c : Name) {
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    return Name;
}

} // namespace

SessionController::SessionController(QMainWindow& Window, const ConsoleView& View,
                                     AudiometerMainForm& Console, QtConsoleServices& Services,
                                     AudiogramPanel& Panel)
    : m_Window(Window), m_View(View), m_Console(Console), m_Services(Services), m_Panel(Panel),
      // Beside the default database, which is in the user's data directory.
      m_Recovery(Console.DatabaseDirectory()), m_LogDock(new LazyDock("Log", &Window, [this] {
          // The table is made only when the dock first needs content; until then ShowLog finds no
          // table and skips the refresh.
          m_LogTable = new LogTable(LogTable::Audience::Trainee, m_LogDock);
          m_LogTable->setObjectName("LogTable");
          return m_LogTable;
      })) {
    // A log exists before the controller starts observing the console, because Observe writes into
    // m_Log at once.
    NewLog();
    m_Watching = m_Console.AddObserver(*this);
    connect(&m_Panel, &AudiogramPanel::audiogramChanged, this,
            [this](const LogEntries::AudiogramChange& Change) {
                // Each audiogram edit is logged at the service clock's time and kept for recovery
                // at once, while presentations are kept only every few.
                m_Log->RecordAudiogram(m_Services.Now(), Change);
                ShowLog();
                KeepForRecovery();
            });

    m_LogDock->setObjectName("LogDock");
    m_Window.addDockWidget(Qt::BottomDockWidgetArea, m_LogDock);
    // Starts hidden; ShowLog does nothing while the dock is hidden, so the visibility connection
    // refreshes the table when it appears.
    m_LogDock->hide();
    connect(m_LogDock, &QDockWidget::visibilityChanged, this, [this] { ShowLog(); });

    AddFileCommand("mnuFileSaveSession", "Sa&ve session…", [this] { SaveSession(); });
    m_OpenSession =
        AddFileCommand("mnuFileOpenSession", "Open sess&ion…", [this] { OpenSession(); });
    AddFileCommand("mnuFileExportLog", "Export &log…", [this] { ExportLog(); });
    // Every command is inserted just above Exit, giving the order: session commands, separator,
    // exam commands, separator, Exit.
    View.mnuFile->insertSeparator(View.mnuFileExit);
    m_StartExam = AddFileCommand("mnuFileStartExam", "Start &exam…", [this] { StartExam(); });
    m_HandIn = AddFileCommand("mnuFileHandIn", "&Hand in…", [this] { HandIn(); });
    View.mnuFile->insertSeparator(View.mnuFileExit);

    ViewMenu::AddDock(m_Window, *m_LogDock, "mnuViewLog", "&Log");
    m_Review = ViewMenu::MenuNamed(m_Window, "mnuView", "&View")
                   .addAction("&Review", this, &SessionController::ReviewRunning);
    m_Review->setObjectName("mnuViewReview");
    // Sets the enabled states and the hand-in caption before any exam has begun.
    UpdateCommands();
}

SessionController::~SessionController() {
    // The exam run is released while the console is still observed, and only then does the
    // controller stop observing it.
    m_Exam.reset();
    m_Console.RemoveObserver(m_Watching);
}

QAction* SessionController::AddFileCommand(const char* Name, const QString& Caption,
                                           std::function<void()> Command) {
    auto* action = new QAction(Caption, &m_Window);
    action->setObjectName(Name);
    m_View.mnuFile->insertAction(m_View.mnuFileExit, action);
    // The connection's context is this controller, so the command stops working once the
    // controller is gone, even though the window owns the action.
    connect(action, &QAction::triggered, this, std::move(Command));
    return action;
}

void SessionController::Observe(const ConsoleEvent& Event) {
    m_Log->Observe(Event);
    ShowLog();
    // Only ended presentations are counted, and each keep resets the counter, so with nothing else
    // keeping, the fifth presentation after a keep writes the next one.
    if (std::holds_alternative<ConsoleEvents::PresentationEnded>(Event.What) &&
        ++m_PresentationsSinceKept >= PresentationsBetweenKeeps) {
        KeepForRecovery();
    }
}

void SessionController::NewLog(std::vector<LogEntry> Earlier) {
    // Both constructors get the current service time; a resumed or restored log also carries its
    // earlier entries.
    m_Log = Earlier.empty() ? std::make_unique<SessionLog>(m_Services.Now())
                            : std::make_unique<SessionLog>(m_Services.Now(), std::move(Earlier));
    m_StengerTests.clear();
    // The save mark is reset to an empty record, and a recovery failure may be reported again for
    // the new log.
    m_SaveMark.Saved({});
    m_RecoveryFailureTold = false;
    ShowLog();
}

void SessionController::KeepForRecovery() {
    // The counter restarts whether or not anything is written. With nothing unsaved, the recovery
    // copy is dropped instead of written.
    m_PresentationsSinceKept = 0;
    if (!Unsaved().Any()) {
        m_Recovery.Forget();
        return;
    }
    try {
        m_Recovery.Keep(m_Console.DatabasePath(), Record());
    } catch (const std::exception& error) {
        // std::exchange makes only the first failure for each log reach the user; NewLog resets
        // the flag.
        if (!std::exchange(m_RecoveryFailureTold, true)) {
            Tell(std::string(error.what()) +
                 " The session cannot be kept for recovery: save it with File, Save session.");
        }
    }
}

void SessionController::ShowLog() {
    // Skipped while the table is unbuilt or the dock is hidden; the dock's visibility connection
    // catches up when it shows.
    if (m_LogTable != nullptr && m_LogDock->isVisible()) {
        m_LogTable->Show(m_Log->Entries());
    }
}

void SessionController::UpdateCommands() {
    const bool exam = InExam();
    m_StartExam->setEnabled(!exam);
    m_HandIn->setEnabled(exam);
    // The code the exam runs under stays in sight until the hand-in.
    m_HandIn->setText(exam
                          ? QString("&Hand in exam %1…").arg(QString::fromStdString(m_Exam->Code()))
                          : QString("&Hand in…"));
    // A review shows what the patient model knew, and other sessions' answers.
    m_Review->setEnabled(!exam);
    m_OpenSession->setEnabled(!exam);
}

SessionRecord SessionController::Record() const {
    SessionRecord session;
    // Exam fields are filled only while an exam runs; otherwise they keep SessionRecord's
    // defaults.
    if (m_Exam) {
        session.Mode = SessionMode::Exam;
        session.ExamCode = m_Exam->Code();
        session.Seed = m_Exam->Seed();
        session.Trainee = m_Exam->Trainee();
    }
    const Patient& patient = m_Console.CurrentPatient();
    session.PatientName = UnpaddedName(patient);
    session.CheckNumber = patient.GetCheckNumber();
    session.Log = m_Log->Entries();
    session.Audiogram = TraineeAudiogram(m_Panel.Audiogram().Points());
    session.StengerTests = m_StengerTests;
    return session;
}

void SessionController::AddStengerTest(const StengerRecord& Result) {
    m_StengerTests.push_back(Result);
    KeepForRecovery();
}

std::string SessionController::AskSavePath(const std::string& DefaultName,
                                           const std::string& Extension) {
    std::string fileName = DefaultName;
    std::string directory = LastFolder::Get();
    // Any nonzero dialog result gives an empty path, which every caller treats as cancelled.
    if (m_Services.ShowSaveDialog(fileName, directory, Extension) != 0) {
        return {};
    }
    LastFolder::Remember(directory);
    return directory + fileName;
}

bool SessionController::SaveAs(const SessionRecord& Session, const std::string& Proposed) {
    const std::string path = AskSavePath(Proposed, SessionFile::Extension);
    if (path.empty()) {
        return false;
    }
    try {
        SessionFile::Save(path, Session);
        return true;
    } catch (const std::exception& error) {
        Tell(error.what());
        return false;
    }
}

bool SessionController::HandInTo(const SessionRecord& Session) {
    const std::string path = AskSavePath(HandIn::FileName(Session), SessionFile::Extension);
    if (path.empty()) {
        return false;
    }
    try {
        const std::filesystem::path chosen(path);
        const std::filesystem::path written = HandIn::Write(chosen.parent_path(), Session);
        // HandIn::Write picks the file name in the chosen folder itself; the user is told only
        // when that name differs from the one they chose.
        if (written.filename() != chosen.filename()) {
            Tell("The exam was handed in as \"" + written.filename().string() +
                 "\" in the folder " + written.parent_path().string() +
                 ". A hand-in keeps the name of its trainee, patient and code, numbered where "
                 "another file has it, and never replaces a file.");
        }
        return true;
    } catch (const std::exception& error) {
        Tell(error.what());
        return false;
    }
}

bool SessionController::SaveSession() {
    const SessionRecord session = Record();
    // The proposed name is the patient's name made file-safe, e.g. "A/B" becomes "A_B" with the
    // session extension.
    if (!SaveAs(session, FileNameOf(session.PatientName) + "." + SessionFile::Extension)) {
        return false;
    }
    // The mark is set only once the file is written, so later checks of unsaved work compare
    // against the saved record; the recovery copy is then updated to match.
    m_SaveMark.Saved(session);
    KeepForRecovery();
    return true;
}

void SessionController::OpenSession() {
    std::string fileName;
    std::string directory = LastFolder::Get();
    // Refused during an exam even when called directly, not only through the disabled menu.
    if (InExam() || m_Services.ShowOpenDialog(fileName, directory, SessionFile::Extension) != 0) {
        return;
    }
    LastFolder::Remember(directory);
    try {
        // A session opened for review goes to its own window and leaves the running session
        // untouched.
        Review(SessionFile::Open(directory + fileName));
    } catch (const FileFormatError& error) {
        Tell(error.what()); // nothing else changes
    }
}

void SessionController::ExportLog() {
    const SessionRecord session = Record();
    const std::string path = AskSavePath(FileNameOf(session.PatientName) + " log.csv", "csv");
    if (path.empty()) {
        return;
    }
    try {
        // For example, patient "A/B" proposes "A_B log.csv".
        AtomicFile::Write(path, LogCsv::Write(session.Log));
    } catch (const std::exception& error) {
        Tell(error.what());
    }
}

void SessionController::StartExam() {
    if (InExam()) {
        return;
    }
    const std::string database = m_Console.DatabasePath();
    std::vector<DatabasePatients::Entry> patients = DatabasePatients::List(database);
    // Checked before the practice session is questioned, so nothing is saved or discarded for an
    // exam that cannot start.
    if (patients.empty()) {
        Tell("The database " + database + " holds no patient to examine.");
        return;
    }
    if (!PracticeMayEnd("the exam starts")) {
        return;
    }
    ExamDialog dialog(std::move(patients), &m_Window);
    // When the dialog is cancelled, practice goes on, although PracticeMayEnd may already have
    // saved it.
    if (dialog.exec() != QDialog::Accepted || !dialog.Chosen()) {
        return;
    }
    const std::optional<Patient> examinee =
        DatabasePatients::Read(database, dialog.Chosen()->Number);
    if (!examinee) {
        Tell("The patient could not be read from " + database + ".");
        return;
    }
    // The trainee is remembered only once the patient has been read and the exam is about to
    // begin.
    LastTrainee::Remember(dialog.Trainee());
    BeginExam(*examinee, dialog.Code().toStdString(), dialog.Trainee().toStdString());
}

bool SessionController::PracticeMayEnd(const std::string& Next) {
    const UnsavedWork unsaved = Unsaved();
    if (!unsaved.Any()) {
        return true;
    }
    // Ui::Choose's result is compared against these values, so their order must match Answers.
    enum Answer : std::size_t { Save, Discard, Cancel };
    const Ui::Choice question{.Text = "The practice session on \"" + Record().PatientName +
                                      "\" holds " + unsaved.Describe() +
                                      " not saved.\n\nSave it before " + Next + "?",
                              .Answers = {"Save…", "Discard", "Cancel"},
                              .Default = Save,
                              .Escape = Cancel};
    switch (Ui::Choose(question)) {
    case Save:
        // A save cancelled in the file dialog returns false, which stops what was about to happen.
        return SaveSession();
    case Discard:
        return true;
    default:
        return false;
    }
}

bool SessionController::MayEnd() {
    if (InExam()) {
        // An exam is handed in or goes on; the recovery file keeps it if the program is stopped
        // some other way.
        enum Answer : std::size_t { HandItIn, Cancel };
        const Ui::Choice question{.Text = "The exam " + m_Exam->Code() +
                                          " is not handed in.\n\nHand it in before "
                                          "quitting? Cancel goes back to the exam.",
                                  .Answers = {"Hand in…", "Cancel"},
                                  .Default = HandItIn,
                                  .Escape = Cancel};
        // Quitting goes ahead only when the user picks Hand in and the hand-in completes; a
        // cancelled file dialog keeps the exam running.
        if (Ui::Choose(question) != HandItIn || !HandIn()) {
            return false;
        }
    } else if (!PracticeMayEnd("quitting")) {
        return false;
    }
    m_Recovery.Forget(); // what it held is saved or was given up
    return true;
}

void SessionController::BeginExam(const Patient& Examinee, const std::string& Code,
                                  const std::string& Trainee, const SessionRecord* Earlier) {
    // An exam starts from nothing: no practice points, nothing to undo, an empty log.
    NewLog();
    // The panel is emptied before the ExamRun is made, so no practice points reach the exam.
    m_Panel.Replace({});
    // A restored exam resumes from the progress found in its recovered log; a new exam starts with
    // default progress.
    m_Exam = std::make_unique<ExamRun>(m_Console, Examinee, Code, Trainee,
                                       Earlier ? ExamProgress::Of(Earlier->Log) : ExamProgress());
    if (Earlier) {
        // For a restored exam, the cleared log, Stenger tests and audiogram are refilled from the
        // recovered record once the ExamRun exists, and kept for recovery at once.
        NewLog(Earlier->Log);
        m_StengerTests = Earlier->StengerTests;
        m_Panel.Replace(Earlier->Audiogram);
        KeepForRecovery();
    }
    // Checking stays closed for the whole exam; EndExam opens it again.
    m_Panel.SetCheckAllowed(false);
    UpdateCommands();
    emit consoleChanged();
}

bool SessionController::HandIn() {
    if (!InExam()) {
        return false;
    }
    // When m_ExamHandIn is set, it replaces both the file dialog and EndExam below, and its result
    // is returned as it is.
    if (m_ExamHandIn) {
        return m_ExamHandIn();
    }
    if (!HandInTo(Record())) {
        return false; // the exam goes on
    }
    EndExam();
    return true;
}

void SessionController::EndExam() {
    // The exam run goes first, so the recovery keep that follows runs on the fresh, empty practice
    // log.
    m_Exam.reset();
    m_Panel.SetCheckAllowed(true);
    NewLog();
    m_Panel.Replace({});
    KeepForRecovery();
    UpdateCommands();
    emit consoleChanged();
}

void SessionController::ReviewRunning() {
    if (!InExam()) {
        // The running session's patient is the console's, in a database or not (a random case,
        // or one changed in the editor for this run only).
        Review(Record(), m_Console.CurrentPatient());
    }
}

ReviewWindow* SessionController::Review(SessionRecord Session, std::optional<Patient> Tested) {
    const std::string database = m_Console.DatabasePath();
    const std::optional<Patient> tested =
        Tested ? Tested
               : DatabasePatients::Find(database, Session.PatientName, Session.CheckNumber);
    // Expected values are shown only for a patient that was found and that the unlocked set
    // allows.
    const bool showValues = tested && m_Services.Unlocked().ValuesMayShow(*tested);
    const QString missing = QString::fromStdString(
        "The patient \"" + Session.PatientName + "\" with check number " +
        std::to_string(Session.CheckNumber) + " is not in the database " + database +
        ", so the audiogram cannot be checked. Open the database that "
        "holds the patient with File, Open, then review again.");
    // Parented to the main window; the review deletes itself when closed.
    auto* review = new ReviewWindow(std::move(Session), tested, showValues, missing, &m_Window);
    review->show();
    return review;
}

// Left-over sessions are offered one at a time. Discard deletes one and moves on to the next,
// Restore ends the loop whether it works or not, and Later or Escape stops asking and keeps this
// one and the rest.
void SessionController::OfferRecovery() {
    for (const SessionRecovery::Recovered& left :
         SessionRecovery::LeftOver(m_Recovery.Path().parent_path())) {
        enum Answer : std::size_t { RestoreIt, Later, Discard };
        const Ui::Choice question{
            .Text = "Orvik ended on " + WrittenAt(left.Written) + " without saving " +
                    Described(left.Session) + ", with " +
                    SaveMark().Since(left.Session).Describe() +
                    ".\n\nRestore it and go on where it stopped? Later keeps it for the next "
                    "start; Discard deletes it.",
            .Answers = {"Restore", "Later", "Discard"},
            .Default = RestoreIt,
            .Escape = Later};
        switch (Ui::Choose(question)) {
        case RestoreIt:
            // Removed only if the session was restored or saved to a file; a cancelled save keeps
            // it for the next start.
            if (Restore(left)) {
                SessionRecovery::Remove(left.Path);
            }
            return;
        case Discard:
            SessionRecovery::Remove(left.Path);
            break;
        default:
            return;
        }
    }
}

bool SessionController::Restore(const SessionRecovery::Recovered& Left) {
    const SessionRecord& session = Left.Session;
    // The patient is looked up in the database the session was recorded with, which can differ
    // from the one open now.
    const std::optional<Patient> patient =
        DatabasePatients::Find(Left.DatabasePath, session.PatientName, session.CheckNumber);
    if (!patient) {
        Tell("The patient \"" + session.PatientName + "\" with check number " +
             std::to_string(session.CheckNumber) + " is not in the database " + Left.DatabasePath +
             ", so " + Described(session) +
             " cannot go on. Choose a file to save it to for "
             "the tutor; Cancel keeps it for the next start.");
        return SaveAs(session, FileNameOf(session.PatientName) + "." + SessionFile::Extension);
    }
    if (Left.DatabasePath != m_Console.DatabasePath()) {
        // The console's own File, Open command runs with its dialog answered in advance, so the
        // database is switched the usual way.
        m_Services.AnswerNextOpenDialog(Left.DatabasePath);
        m_View.mnuFileOPen->trigger();
    }
    // An exam resumes through BeginExam, which refills the log, tests and audiogram itself. A
    // practice session is refilled here after the console takes the patient.
    if (session.ExamCode) {
        BeginExam(*patient, *session.ExamCode, session.Trainee, &session);
        return true;
    }
    m_Console.UsePatient(*patient);
    NewLog(session.Log);
    m_StengerTests = session.StengerTests;
    m_Panel.Replace(session.Audiogram);
    KeepForRecovery();
    emit consoleChanged();
    return true;
}
