// No session is lost: quitting and starting an exam ask before work that is not saved goes, an
// exam starts from nothing, and the running session is kept for recovery and offered back after
// its program ended without asking.
#include "SessionWindowTest.h"
#include "app/audiogram/AudiogramPanel.h"
#include "app/session/SessionController.h"
#include "session/ExamRun.h"
#include "session/SessionFile.h"

#include <QDateTime>

#include <fstream>

namespace {

using namespace LogEntries;

// Counts only entries holding Presented; other kinds of log entry, such as audiogram changes, are
// not counted.
std::size_t Presentations(const std::vector<LogEntry>& Log) {
    return static_cast<std::size_t>(std::ranges::count_if(
        Log, [](const LogEntry& Entry) { return std::holds_alternative<Presented>(Entry.What); }));
}

class SessionEndingTest : public SessionTest {
protected:
    // Queues the question the scripted interface must be asked next, and the button it answers
    // with. Unsaved names what is pending, such as "1 presentation and 1 audiogram change". Next
    // names what follows, such as "quitting" or "the exam starts".
    void ExpectPracticeQuestion(const std::string& Unsaved, const std::string& Next,
                                const std::string& Answer) {
        ui.Expect({.Text = "The practice session on \"Default patient\" holds " + Unsaved +
                           " not saved.\n\nSave it before " + Next + "?",
                   .Choice = Answer,
                   .Answers = {"Save…", "Discard", "Cancel"}});
    }
    // An exam question offers no Discard: the only choices are to hand it in or go back.
    void ExpectExamQuestion(const std::string& Code, const std::string& Answer) {
        ui.Expect({.Text = "The exam " + Code +
                           " is not handed in.\n\nHand it in before "
                           "quitting? Cancel goes back to the exam.",
                   .Choice = Answer,
                   .Answers = {"Hand in…", "Cancel"}});
    }
    // True while the recovery file of the running session exists on disk.
    bool RecoveryKept() { return std::filesystem::exists(window.Sessions().Recovery().Path()); }
};

TEST_F(SessionEndingTest, QuittingAPracticeSessionAsksToSaveItFirst) {
    PresentSignal();
    // The question is queued before close, since closing is what asks it.
    ExpectPracticeQuestion("1 presentation", "quitting", "Cancel");
    window.close();
    EXPECT_TRUE(window.isVisible()) << "Cancel goes back to the session";

    // Storing a point adds an audiogram change, so the next question counts both kinds.
    Click("cmdAudiogramStore");
    const QString saved =
        QDir(QString::fromStdString(handIns.Path().string())).filePath("practice.orviksession");
    ExpectPracticeQuestion("1 presentation and 1 audiogram change", "quitting", "Save…");
    // Answers the save dialog with the path saved, so the session is written there before the
    // program quits.
    ChooseFileNext(saved, "Default patient.orviksession");
    Trigger("mnuFileExit");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(SessionFile::Open(saved.toStdString()).Audiogram.Points().size(), 1u);

    ShowActive(window);
    // Everything was saved, so no question is queued and none may be asked.
    window.close(); // all saved: no question
    EXPECT_FALSE(window.isVisible());

    ShowActive(window);
    PresentSignal();
    ExpectPracticeQuestion("1 presentation", "quitting", "Discard");
    Trigger("mnuFileExit");
    EXPECT_FALSE(window.isVisible());
    // Discard also deletes the recovery file.
    EXPECT_FALSE(RecoveryKept()) << "given up on the user's word";
}

TEST_F(SessionEndingTest, QuittingDuringAnExamAsksToHandItInAndNeverDiscardsIt) {
    ChooseExamNext("EX3");
    Trigger("mnuFileStartExam");
    PresentSignal();
    Click("cmdAudiogramStore");

    ExpectExamQuestion("EX3", "Cancel");
    window.close();
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(window.Sessions().InExam());

    ExpectExamQuestion("EX3", "Hand in…");
    // Rejecting the hand-in file dialog cancels the hand-in, and with it the quitting.
    OnNextModalDialog([](QDialog& Dialog) { Dialog.reject(); }); // the file dialog cancelled
    Trigger("mnuFileExit");
    EXPECT_TRUE(window.isVisible()) << "not handed in: the exam goes on";
    ASSERT_TRUE(window.Sessions().InExam());

    // The proposed name joins the trainee, the patient and the exam code.
    const QString proposed = "Ana Trainee-Exam Patient-EX3.orviksession";
    const QString handedIn =
        QDir(QString::fromStdString(handIns.Path().string())).filePath(proposed);
    ExpectExamQuestion("EX3", "Hand in…");
    ChooseFileNext(handedIn, proposed);
    Trigger("mnuFileExit");
    EXPECT_FALSE(window.isVisible());
    const SessionRecord handed = SessionFile::Open(handedIn.toStdString());
    EXPECT_EQ(handed.ExamCode, "EX3");
    EXPECT_EQ(handed.Audiogram.Points().size(), 1u);
    // Handing the exam in deletes its recovery file.
    EXPECT_FALSE(RecoveryKept());
}

TEST_F(SessionEndingTest, AnExamStartsWithAnEmptyAudiogramAndLogAfterPractice) {
    PresentSignal();
    Click("cmdAudiogramStore");
    // The level is lowered between the two stores, so the two points lie at different levels and
    // count as two changes.
    Spin("down", 2);
    PresentSignal();
    Click("cmdAudiogramStore");
    const std::vector<LogEntry> practice = window.Sessions().Log().Entries();
    const std::string unsaved = "2 presentations and 2 audiogram changes";

    // Cancel leaves the practice as it was: no exam starts, and the log keeps exactly its entries.
    ExpectPracticeQuestion(unsaved, "the exam starts", "Cancel");
    Trigger("mnuFileStartExam"); // no exam dialog follows
    EXPECT_FALSE(window.Sessions().InExam());
    EXPECT_EQ(window.Sessions().Log().Entries(), practice);

    ExpectPracticeQuestion(unsaved, "the exam starts", "Discard");
    ChooseExamNext("EX2"); // and no question about the audiogram's points
    Trigger("mnuFileStartExam");
    ASSERT_TRUE(window.Sessions().InExam());
    // No queued question is left unasked, and any question asked beyond them would have no queued
    // answer.
    EXPECT_EQ(ui.Pending(), 0u);
    auto& panel = *Find<AudiogramPanel>("AudiogramPanel");
    EXPECT_TRUE(panel.Audiogram().Empty());
    // The practice points do not carry into the exam as undo steps.
    EXPECT_FALSE(Find<QAbstractButton>("cmdAudiogramUndo")->isEnabled()) << "no practice undone";
    EXPECT_EQ(Presentations(window.Sessions().Log().Entries()), 0u);

    const QString handedIn = QDir(QString::fromStdString(handIns.Path().string()))
                                 .filePath("Ana Trainee-Exam Patient-EX2.orviksession");
    ChooseFileNext(handedIn);
    Trigger("mnuFileHandIn");
    const SessionRecord handed = SessionFile::Open(handedIn.toStdString());
    // The handed-in exam holds neither the practice's points nor its presentations.
    EXPECT_TRUE(handed.Audiogram.Points().empty());
    EXPECT_EQ(Presentations(handed.Log), 0u);
}

// What a program killed during the exam leaves: its recovery file, as a program started after the
// machine's restart finds it, kept last at a known moment.
std::filesystem::path LeftByAKilledProgram(const std::filesystem::path& Kept,
                                           const std::filesystem::path& Directory,
                                           const QDateTime& KeptAt) {
    // Reads the kept file whole, as bytes.
    std::ifstream file(Kept, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), {}};
    // The boot field ties the file to this machine's current boot. Replacing it makes the file
    // look left by a run before a restart. If the field is absent, find returns npos and replace
    // throws std::out_of_range.
    const std::string boot = "\"boot\":\"" + ProgramIdentity::Own().Boot + "\"";
    text.replace(text.find(boot), boot.size(), "\"boot\":\"before the restart\"");
    const std::filesystem::path left = Directory / "unsaved-session-1-1.orvikrecovery";
    std::ofstream(left, std::ios::binary) << text;
    // The file's modification time is set to KeptAt. QDateTime seconds since the epoch become
    // sys_seconds and then file_clock time. The offered question then names that moment, such as
    // "1 March 2026, 09:30".
    const auto since = std::chrono::seconds(KeptAt.toSecsSinceEpoch());
    std::filesystem::last_write_time(
        left, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(since)));
    return left;
}

// Collects the response decisions of the presentations from index From onward, in log order,
// skipping all other entries.
std::vector<ResponseDecision> Decisions(const std::vector<LogEntry>& Log, std::size_t From) {
    std::vector<ResponseDecision> decisions;
    for (std::size_t i = From; i < Log.size(); ++i) {
        if (const auto* presented = std::get_if<Presented>(&Log[i].What)) {
            decisions.push_back(presented->Decision);
        }
    }
    return decisions;
}

TEST_F(SessionEndingTest, AnExamKeptForRecoveryGoesOnAfterACrashAsItWouldHave) {
    ChooseExamNext("EX4");
    Trigger("mnuFileStartExam");
    // Starting an exam alone writes no recovery file.
    EXPECT_FALSE(RecoveryKept()) << "nothing done yet";
    Click("cmdAudiogramStore");
    ASSERT_TRUE(RecoveryKept()) << "a stored point is kept at once";
    for (int i = 0; i < 5; ++i) {
        PresentSignal();
    }
    const SessionRecovery::Recovered kept =
        SessionRecovery::Read(window.Sessions().Recovery().Path());
    EXPECT_EQ(kept.Session.ExamCode, "EX4");
    // After five presentations the kept file holds all five.
    EXPECT_EQ(Presentations(kept.Session.Log), 5u) << "kept every fifth presentation";
    EXPECT_EQ(kept.Session.Audiogram.Points().size(), 1u);

    // The program is killed; another starts after the machine's restart.
    TestConsoleServices restarted;
    const QDateTime keptAt(QDate(2026, 3, 1), QTime(9, 30));
    LeftByAKilledProgram(kept.Path, restarted.ProgramDirectory(), keptAt);
    MainWindow after(restarted);
    ShowActive(after);
    ui.Expect({.Text = "Orvik ended on 1 March 2026, 09:30 without saving the exam EX4 on \"Exam "
                       "Patient\", with 5 presentations and 1 audiogram change.\n\nRestore it and "
                       "go on where it stopped? Later keeps it for the next start; Discard "
                       "deletes it.",
               .Choice = "Restore",
               .Answers = {"Restore", "Later", "Discard"}});
    // The queued answer is Restore, so the exam, its trainee, log and audiogram come back from the
    // file.
    after.Sessions().OfferRecovery();
    ASSERT_TRUE(after.Sessions().InExam());
    EXPECT_EQ(after.windowTitle(), "Exam EX4 — Ana Trainee") << "the trainee kept";
    EXPECT_EQ(after.Sessions().Record().Trainee, "Ana Trainee");
    EXPECT_EQ(after.Sessions().Record().Log, kept.Session.Log);
    EXPECT_EQ(after.Sessions().Record().Audiogram, kept.Session.Audiogram);
    // Once restored, the file is no longer among the left-over sessions.
    EXPECT_TRUE(SessionRecovery::LeftOver(restarted.ProgramDirectory()).empty());

    // The same presentations in the exam that went on and in the one restored, at 10 dB, where
    // the draws decide.
    const std::size_t before = window.Sessions().Log().Entries().size();
    const std::size_t beforeAfter = after.Sessions().Log().Entries().size();
    // Both windows are lowered by four steps to the same level. Each then presents six times, one
    // by PresentSignal and the other by pressing its own button. Equal decisions show that the
    // restored exam draws as the original would have.
    Spin("down", 4);
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(FindNamed(after, "UpDown1")->findChild<QAbstractButton*>("down"),
                          Qt::LeftButton);
    }
    for (int i = 0; i < 6; ++i) {
        PresentSignal();
        auto* present = FindNamed<QAbstractButton>(after, "cmdSignalPresent");
        QTest::mousePress(present, Qt::LeftButton);
        QTest::mouseRelease(present, Qt::LeftButton);
    }
    const std::vector<ResponseDecision> wentOn =
        Decisions(window.Sessions().Log().Entries(), before);
    ASSERT_EQ(wentOn.size(), 6u);
    EXPECT_EQ(Decisions(after.Sessions().Log().Entries(), beforeAfter), wentOn);
    // Removes the restored window's recovery file.
    after.Sessions().Recovery().Forget();
}

TEST_F(SessionEndingTest, ALeftOverSessionWaitsUntilRestoredOrDiscarded) {
    PresentSignal();
    Click("cmdAudiogramStore");
    TestConsoleServices restarted;
    const std::filesystem::path left =
        LeftByAKilledProgram(window.Sessions().Recovery().Path(), restarted.ProgramDirectory(),
                             QDateTime(QDate(2026, 3, 2), QTime(14, 5)));
    MainWindow after(restarted);
    const std::string question =
        "Orvik ended on 2 March 2026, 14:05 without saving a practice session on \"Default "
        "patient\", with 1 presentation and 1 audiogram change.\n\nRestore it and go on where it "
        "stopped? Later keeps it for the next start; Discard deletes it.";
    // Later leaves the file in place and restores nothing, so the new window has nothing unsaved.
    ui.Expect({.Text = question, .Choice = "Later"});
    after.Sessions().OfferRecovery();
    EXPECT_TRUE(std::filesystem::exists(left));
    EXPECT_FALSE(after.Sessions().Unsaved().Any());

    ui.Expect({.Text = question, .Choice = "Discard"});
    after.Sessions().OfferRecovery();
    EXPECT_FALSE(std::filesystem::exists(left));
    // Once the file is deleted, nothing is offered, so no question is queued for this call.
    after.Sessions().OfferRecovery(); // nothing left to offer
}

} // namespace
