/*
 * Keeps the practice or exam session around the console. A fan-out observer passes each console
 * event to the audiogram panel and then to this controller, which adds it to a SessionLog; the
 * panel's audiogram changes are logged the same way. The File menu commands save or open session
 * files, export the log as CSV, and start or hand in an exam, while the View menu gets the Log
 * dock toggle and Review. While an ExamRun exists, UpdateCommands disables Start exam, Open
 * session and Review and enables Hand in. NewLog empties the log and the Stenger results when an
 * exam starts and when it is handed in.
 */
#include "app/SessionController.h"

#include "app/AudiogramPanel.h"
#include "app/ConsoleView.h"
#include "app/ExamDialog.h"
#include "app/LazyDock.h"
#include "app/LogTable.h"
#include "app/QtConsoleServices.h"
#include "app/ReviewWindow.h"
#include "audiogram/FileFormatError.h"
#include "console/AudiometerMainForm.h"
#include "console/PatientName.h"
#include "database/modCommon.h"
#include "session/DatabasePatients.h"
#include "session/LogCsv.h"
#include "session/SessionFile.h"

#include <QDir>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>

#include <algorithm>
#include <fstream>
#include <variant>

namespace {

// Shows Message with an exclamation and an Ok button; the answer is not used.
void Tell(const std::string& Message) {
    modCommon::AskUser(Message, modCommon::StyleExclamationOk, modCommon::ApplicationTitle);
}

// A name that every file system takes: characters that separate or confuse paths become '_'.
std::string FileNameOf(std::string Name) {
    // For example, "Doe/Jane: 2" becomes "Doe_Jane_ 2".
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
      m_Directory(
          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString()),
      m_LogDock(new LazyDock("Log", &Window, [this] {
          // The factory stores the table it builds in m_LogTable; until it has run, m_LogTable is
          // null and ShowLog draws nothing.
          m_LogTable = new LogTable(LogTable::Audience::Trainee, m_LogDock);
          m_LogTable->setObjectName("LogTable");
          return m_LogTable;
      })) {
    // Falls back to the home folder when Qt gives no documents folder or that folder does not
    // exist.
    if (m_Directory.empty() || !QDir(QString::fromStdString(m_Directory)).exists()) {
        m_Directory = QDir::homePath().toStdString();
    }
    // The log must exist before the fan-out is installed, since Observe writes to m_Log as soon as
    // events arrive.
    NewLog();
    m_Observers.Add(m_Panel);
    m_Observers.Add(*this);
    // The fan-out replaces the console's single observer; the destructor puts the panel back.
    m_Console.SetObserver(&m_Observers);
    connect(&m_Panel, &AudiogramPanel::audiogramChanged, this,
            [this](const LogEntries::AudiogramChange& Change) {
                m_Log->RecordAudiogram(m_Services.Now(), Change);
                ShowLog();
            });

    m_LogDock->setObjectName("LogDock");
    m_Window.addDockWidget(Qt::BottomDockWidgetArea, m_LogDock);
    m_LogDock->hide();
    // While the dock is hidden ShowLog skips updates, so showing the dock again redraws the table
    // from the whole log.
    connect(m_LogDock, &QDockWidget::visibilityChanged, this, [this] { ShowLog(); });

    // Each command is inserted just above Exit, so the menu reads in call order: Save session,
    // Open session, Export log, a separator, Start exam, Hand in, another separator, then Exit.
    AddFileCommand("mnuFileSaveSession", "Sa&ve session...", &SessionController::SaveSession);
    m_OpenSession =
        AddFileCommand("mnuFileOpenSession", "Open sess&ion...", &SessionController::OpenSession);
    AddFileCommand("mnuFileExportLog", "Export &log...", &SessionController::ExportLog);
    View.mnuFile->insertSeparator(View.mnuFileExit);
    m_StartExam =
        AddFileCommand("mnuFileStartExam", "Start e&xam...", &SessionController::StartExam);
    m_HandIn = AddFileCommand("mnuFileHandIn", "&Hand in...", &SessionController::HandIn);
    View.mnuFile->insertSeparator(View.mnuFileExit);

    // The View menu is the audiogram dock's; without it the session makes its own.
    auto* viewMenu = m_Window.menuBar()->findChild<QMenu*>("mnuView");
    if (viewMenu == nullptr) {
        viewMenu = new QMenu("&View", &m_Window);
        viewMenu->setObjectName("mnuView");
        m_Window.menuBar()->insertMenu(View.mnuHelp->menuAction(), viewMenu);
    }
    QAction* showLog = m_LogDock->toggleViewAction();
    showLog->setObjectName("mnuViewLog");
    showLog->setText("&Log");
    viewMenu->addAction(showLog);
    m_Review = viewMenu->addAction("&Review", this, &SessionController::ReviewRunning);
    m_Review->setObjectName("mnuViewReview");
    // Runs last, as it needs all four actions that the lines above set.
    UpdateCommands();
}

SessionController::~SessionController() {
    // The exam goes first. The console is then handed back the panel alone, so it no longer points
    // at the fan-out, which dies with this object.
    m_Exam.reset();
    m_Console.SetObserver(&m_Panel);
}

QAction* SessionController::AddFileCommand(const char* Name, const QString& Caption,
                                           void (SessionController::*Command)()) {
    // The window owns the action, and triggering it calls Command on this controller.
    auto* action = new QAction(Caption, &m_Window);
    action->setObjectName(Name);
    m_View.mnuFile->insertAction(m_View.mnuFileExit, action);
    connect(action, &QAction::triggered, this, Command);
    return action;
}

void SessionController::Observe(const ConsoleEvent& Event) {
    m_Log->Observe(Event);
    ShowLog();
}

void SessionController::NewLog() {
    // Each new log is stamped with the services' current time. The Stenger results belong to the
    // log's session and are dropped with it.
    m_Log = std::make_unique<SessionLog>(m_Services.Now());
    m_StengerTests.clear();
    ShowLog();
}

void SessionController::ShowLog() {
    if (m_LogTable != nullptr && m_LogDock->isVisible()) {
        m_LogTable->Show(m_Log->Entries());
    }
}

void SessionController::UpdateCommands() {
    const bool exam = InExam();
    m_StartExam->setEnabled(!exam);
    m_HandIn->setEnabled(exam);
    // The code the exam runs under stays in sight until the hand-in.
    m_HandIn->setText(
        exam ? QString("&Hand in exam %1...").arg(QString::fromStdString(m_Exam->Code()))
             : QString("&Hand in..."));
    // A review shows what the patient model knew, and other sessions' answers.
    m_Review->setEnabled(!exam);
    m_OpenSession->setEnabled(!exam);
}

SessionRecord SessionController::Record() const {
    SessionRecord session;
    // Mode, code and seed are set only during an exam; outside one they keep SessionRecord's own
    // values.
    if (m_Exam) {
        session.Mode = SessionMode::Exam;
        session.ExamCode = m_Exam->Code();
        session.Seed = m_Exam->Seed();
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
}

std::string SessionController::AskSavePath(const std::string& DefaultName,
                                           const std::string& Extension) {
    std::string fileName = DefaultName;
    std::string directory = m_Directory;
    // A non-zero result means the dialog was cancelled, and m_Directory then stays as it was.
    if (m_Services.ShowSaveDialog(fileName, directory, Extension) != 0) {
        return {};
    }
    m_Directory = directory;
    // Directory and name are joined as the dialog returns them, with nothing added between.
    return directory + fileName;
}

void SessionController::SaveSession() {
    const SessionRecord session = Record();
    const std::string path = AskSavePath(
        FileNameOf(session.PatientName) + "." + SessionFile::Extension, SessionFile::Extension);
    if (path.empty()) {
        return;
    }
    // A failed save is only reported; the session stays as it was.
    try {
        SessionFile::Save(path, session);
    } catch (const std::exception& error) {
        Tell(error.what());
    }
}

void SessionController::OpenSession() {
    std::string fileName;
    std::string directory = m_Directory;
    // Refused during an exam, matching the disabled command. A cancelled dialog leaves m_Directory
    // unchanged.
    if (InExam() || m_Services.ShowOpenDialog(fileName, directory, SessionFile::Extension) != 0) {
        return;
    }
    m_Directory = directory;
    try {
        // An opened session is only reviewed in its own window; the running log is not replaced.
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
    // Binary mode writes the CSV text byte for byte. The stream state is checked after the flush,
    // so a file that failed to open and one that failed to write are both reported.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << LogCsv::Write(session.Log);
    file.flush();
    if (!file) {
        Tell("The log could not be written to " + path + ".");
    }
}

void SessionController::StartExam() {
    if (InExam()) {
        return;
    }
    // The database is checked for patients before the practice log is put at risk, so an empty
    // database never costs the user a question.
    const std::string database = m_Console.DatabasePath();
    std::vector<DatabasePatients::Entry> patients = DatabasePatients::List(database);
    if (patients.empty()) {
        Tell("The database " + database + " holds no patient to examine.");
        return;
    }
    if (!PracticeMayEnd()) {
        return;
    }
    ExamDialog dialog(std::move(patients), &m_Window);
    // A cancelled dialog, or one accepted with no patient chosen, leaves the practice running.
    if (dialog.exec() != QDialog::Accepted || !dialog.Chosen()) {
        return;
    }
    const std::optional<Patient> examinee =
        DatabasePatients::Read(database, dialog.Chosen()->Number);
    if (!examinee) {
        Tell("The patient could not be read from " + database + ".");
        return;
    }
    // BeginExam is where the practice log is first replaced; every return above leaves it intact.
    BeginExam(*examinee, dialog.Code().toStdString());
}

bool SessionController::PracticeMayEnd() const {
    const auto& entries = m_Log->Entries();
    // Only Presented entries count, and a log without them ends without asking. With 1
    // presentation the question reads "1 presentation", with 3 it reads "3 presentations".
    const auto presentations = std::ranges::count_if(entries, [](const LogEntry& Entry) {
        return std::holds_alternative<LogEntries::Presented>(Entry.What);
    });
    if (presentations == 0) {
        return true;
    }
    // No, the safe answer of Esc and Enter, keeps practising with the log as it is.
    const std::string question =
        "The log of this practice session holds " + std::to_string(presentations) +
        (presentations == 1 ? " presentation" : " presentations") +
        ". An exam starts a new log, and this one is not kept unless it is saved first with "
        "File, Save session.\n\nStart the exam now? Yes clears the log; No keeps it.";
    // Only Yes lets the exam begin.
    return modCommon::AskUser(question, modCommon::StyleQuestionYesNo | modCommon::DefaultButton2,
                              modCommon::ApplicationTitle) == modCommon::ButtonYes;
}

void SessionController::BeginExam(const Patient& Examinee, const std::string& Code) {
    // The log is renewed before the ExamRun is made, and the panel's check is turned off while the
    // exam runs.
    NewLog();
    m_Exam = std::make_unique<ExamRun>(m_Console, Examinee, Code);
    m_Panel.SetCheckAllowed(false);
    UpdateCommands();
    // Lets the window redraw the console for the exam.
    emit consoleChanged();
}

void SessionController::HandIn() {
    if (!InExam()) {
        return;
    }
    const SessionRecord session = Record();
    // The suggested name joins the file-safe patient name, a dash and the exam code.
    const std::string path = AskSavePath(FileNameOf(session.PatientName) + "-" + m_Exam->Code() +
                                             "." + SessionFile::Extension,
                                         SessionFile::Extension);
    if (path.empty()) {
        return; // the exam goes on
    }
    try {
        SessionFile::Save(path, session);
    } catch (const std::exception& error) {
        Tell(error.what());
        return;
    }
    // The exam ends only after its file is saved, since a cancel or a failed save returns above.
    // Only then is the check allowed again and a fresh practice log started.
    m_Exam.reset();
    m_Panel.SetCheckAllowed(true);
    NewLog();
    UpdateCommands();
    emit consoleChanged();
}

// Does nothing during an exam, where the Review command is also disabled.
void SessionController::ReviewRunning() {
    if (!InExam()) {
        Review(Record());
    }
}

ReviewWindow* SessionController::Review(SessionRecord Session) {
    const std::string database = m_Console.DatabasePath();
    const std::optional<Patient> tested =
        DatabasePatients::Find(database, Session.PatientName, Session.CheckNumber);
    const bool showValues = tested && m_Services.Unlocked().ValuesMayShow(*tested);
    const QString missing = QString::fromStdString(
        "The patient \"" + Session.PatientName + "\" with check number " +
        std::to_string(Session.CheckNumber) + " is not in the database " + database +
        ", so the audiogram cannot be checked. Open the database that "
        "holds the patient with File, Open, then review again.");
    // Each call opens a new non-modal window that the main window owns as its Qt parent.
    auto* review = new ReviewWindow(std::move(Session), tested, showValues, missing, &m_Window);
    review->show();
    return review;
}
