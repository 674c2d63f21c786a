/*
 * Runs an exam set from the File menu. Opening a set reads and resolves its patients, asks for the
 * trainee and starts an ExamSetRun. It then begins the first patient's exam through
 * SessionController and, for a timed set, a countdown in the status bar. Next patient stores the
 * current record in the run before ending that exam and beginning the next. A hand-in, whether
 * from the session's own hand-in, the timer or the last patient, writes each record of the run and
 * then Finish ends the run.
 */
#include "app/classroom/ExamSetController.h"

#include "app/console/ConsoleView.h"
#include "app/session/LastTrainee.h"
#include "app/session/SessionController.h"
#include "app/shell/LastFolder.h"
#include "app/shell/QtConsoleServices.h"
#include "base/UserInterface.h"
#include "classroom/ExamSetJson.h"
#include "session/HandIn.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

namespace {

// Often enough for a countdown in seconds.
constexpr int CountdownMilliseconds = 500;

// Shows a message box with the application title, by default with an exclamation and an OK button.
void Tell(const std::string& Message, std::int16_t Style = Ui::StyleExclamationOk) {
    Ui::AskUser(Message, Style, Ui::ApplicationTitle);
}

// Each name is put on its own line, starting with a line break, ready to append after a heading.
std::string Listed(const std::vector<std::string>& Names) {
    std::string list;
    for (const std::string& name : Names) {
        list += "\n" + name;
    }
    return list;
}

} // namespace

ExamSetController::ExamSetController(QMainWindow& Window, const ConsoleView& View,
                                     QtConsoleServices& Services, SessionController& Sessions)
    : QObject(&Window), m_Window(Window), m_Services(Services), m_Sessions(Sessions) {
    // Each command is inserted just above Exit in the File menu and runs its lambda when
    // triggered.
    const auto addCommand = [&](const char* Name, const QString& Caption, auto Command) {
        auto* action = new QAction(Caption, &m_Window);
        action->setObjectName(Name);
        View.mnuFile->insertAction(View.mnuFileExit, action);
        connect(action, &QAction::triggered, this, Command);
        return action;
    };
    m_Open = addCommand("mnuFileOpenExamSet", "Open exam se&t…", [this] { OpenExamSet(); });
    m_Next = addCommand("mnuFileNextPatient", "Next &patient", [this] { NextPatient(); });
    View.mnuFile->insertSeparator(View.mnuFileExit);
    // Next patient stays disabled until a run begins, and BeginPatient disables it again on the
    // last patient.
    m_Next->setEnabled(false);
    // An exam set opens only outside an exam.
    connect(&m_Sessions, &SessionController::consoleChanged, this,
            [this] { m_Open->setEnabled(!m_Sessions.InExam()); });
    // The timer only starts in OpenExamSet when the set has a time limit. Each tick refreshes the
    // countdown and checks whether time is up.
    m_Countdown.setInterval(CountdownMilliseconds);
    connect(&m_Countdown, &QTimer::timeout, this, [this] { CountDown(); });
}

void ExamSetController::OpenExamSet() {
    std::string fileName;
    std::string directory = LastFolder::Get();
    // Nothing opens while a run or an exam is going on, or when the file dialog is cancelled or
    // fails.
    if (Running() || m_Sessions.InExam() ||
        m_Services.ShowOpenDialog(fileName, directory,
                                  std::string(Classroom::ExamSetExtension).substr(1)) != 0) {
        return;
    }
    // The folder is remembered before the file is read, so it is kept even when the set cannot be
    // taken.
    LastFolder::Remember(directory);
    const std::filesystem::path file = std::filesystem::path(directory) / fileName;
    Classroom::ExamSet set;
    std::vector<Patient> patients;
    // The file is read and its patients resolved before practice is asked to end. A broken set is
    // reported without disturbing the current practice.
    try {
        set = Classroom::ReadExamSetFile(file);
        patients = Classroom::ResolveAll(set, file);
    } catch (const Classroom::ExamSetError& error) {
        Tell("The exam set " + file.string() + " cannot be taken: " + error.what());
        return;
    }
    if (!m_Sessions.PracticeMayEnd("the exam starts")) {
        return;
    }
    const QString trainee = AskTrainee(QString::fromStdString(set.Title));
    if (trainee.isEmpty()) {
        return;
    }
    LastTrainee::Remember(trainee);
    const std::filesystem::path folder = Classroom::HandInFolder(set, file);
    m_Run = std::make_unique<ExamSetRun>(std::move(set), folder, std::move(patients),
                                         trainee.toStdString(), m_Services.Now());
    // The session's hand-in command goes through this controller. It asks before an early hand-in
    // and then writes the whole run.
    m_Sessions.SetExamHandIn([this] { return HandInEarlyConfirmed() && HandIn(); });
    // A set without a time limit gets no countdown.
    if (m_Run->SecondsLeft(m_Services.Now())) {
        m_Countdown.start();
    }
    BeginPatient();
}

QString ExamSetController::AskTrainee(const QString& Title) {
    QInputDialog dialog(&m_Window);
    dialog.setObjectName("ExamSetTrainee");
    dialog.setWindowTitle(Title);
    dialog.setLabelText("Your name or student number:");
    dialog.setTextValue(LastTrainee::Get());
    // The dialog is shown again while the name is blank. Cancel returns an empty name, which
    // OpenExamSet treats as abandoning the set.
    while (dialog.exec() == QDialog::Accepted) {
        if (const QString name = dialog.textValue().trimmed(); !name.isEmpty()) {
            return name;
        }
    }
    return {};
}

void ExamSetController::BeginPatient() {
    m_Sessions.BeginExam(m_Run->CurrentPatient(), m_Run->Set().Code, m_Run->Trainee());
    // The run's position decides whether Next patient may be used, and the trainee is told which
    // patient this is.
    m_Next->setEnabled(!m_Run->OnLastPatient());
    ShowProgress();
    Tell(m_Run->Progress(), Ui::StyleInformationOk);
}

void ExamSetController::NextPatient() {
    if (!Running() || m_Run->OnLastPatient()) {
        return;
    }
    // The current patient's record is stored in the run before its exam ends, so it is kept for
    // the hand-in.
    m_Run->Next(m_Sessions.Record());
    m_Sessions.EndExam();
    BeginPatient();
}

void ExamSetController::ShowProgress() {
    // The progress label is created on first use and then reused. Finish only hides the status
    // bar.
    if (!m_Progress) {
        m_Progress = new QLabel(m_Window.statusBar());
        m_Progress->setObjectName("ExamSetProgress");
        m_Window.statusBar()->addWidget(m_Progress, 1);
    }
    std::string text = m_Run->Progress();
    if (const std::optional<double> left = m_Run->SecondsLeft(m_Services.Now())) {
        text += " " + ExamSetRun::Countdown(*left);
    }
    m_Progress->setText(QString::fromStdString(text));
    m_Window.statusBar()->show();
}

void ExamSetController::CountDown() {
    ShowProgress();
    // The progress is refreshed on every tick before the time check, so the last countdown value
    // is shown.
    if (m_Run->TimeUp(m_Services.Now())) {
        // One try: a hand-in that fails is not tried again every tick.
        m_Countdown.stop();
        Tell("Time is up for the exam set \"" + m_Run->Set().Title +
             "\": what you have done is handed in now.");
        HandIn();
    }
}

bool ExamSetController::HandInEarlyConfirmed() const {
    // No question is asked when there is no run or the trainee is on the last patient, since then
    // nothing is left untested.
    if (!Running() || m_Run->OnLastPatient()) {
        return true;
    }
    // The enum values are the indices of the answers below, in the same order. Escape and the
    // default both keep the exam going.
    enum Answer : std::size_t { HandItIn, GoOn };
    const Ui::Choice question{
        .Text = "You are on patient " + std::to_string(m_Run->Current() + 1) + " of " +
                std::to_string(m_Run->Set().Patients.size()) +
                ". Hand in the exam set now? The patients after this one are handed in "
                "untested.",
        .Answers = {"Hand in", "Go on"},
        .Default = GoOn,
        .Escape = GoOn};
    return Ui::Choose(question) == HandItIn;
}

bool ExamSetController::HandIn() {
    if (!Running()) {
        return false;
    }
    // The folder is copied because Finish destroys the run before the closing message uses it.
    const std::filesystem::path folder = m_Run->HandInFolder(); // outlives the run
    std::vector<std::string> written;
    // Records are written one by one. The first failure stops the loop, lists what was already
    // written and keeps the run, so a second hand-in can be tried.
    for (const SessionRecord& session : m_Run->HandIns(m_Sessions.Record())) {
        try {
            written.push_back(HandIn::Write(folder, session).filename().string());
        } catch (const std::exception& error) {
            Tell(std::string(error.what()) +
                 (written.empty() ? "" : "\n\nHanded in already:" + Listed(written)) +
                 "\n\nThe exam set goes on; hand it in again.");
            return false;
        }
    }
    Finish();
    Tell("The exam set was handed in to " + folder.string() + ":" + Listed(written),
         Ui::StyleInformationOk);
    return true;
}

void ExamSetController::Finish() {
    // The timer is stopped and the session's hand-in cleared before the exam ends and the run is
    // destroyed, so neither can reach a run that no longer exists.
    m_Countdown.stop();
    m_Sessions.SetExamHandIn({});
    m_Sessions.EndExam();
    m_Run.reset();
    m_Next->setEnabled(false);
    m_Window.statusBar()->hide();
}
