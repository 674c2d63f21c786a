// Sessions through the real windows: an exam from its start to the hand-in and the tutor's
// review of the file handed in, the review of the running session, the log exported, the log dock,
// and the review's staircase drawn with masking.
#include "SessionWindowTest.h"
#include "app/ModalDialogs.h"
#include "app/audiogram/AudiogramPanel.h"
#include "app/charts/StaircasePlot.h"
#include "app/session/ExamDialog.h"
#include "app/session/LogTable.h"
#include "app/session/ReviewWindow.h"
#include "app/session/SessionController.h"
#include "app/shell/MainWindow.h"
#include "session/LogCsv.h"
#include "session/SessionFile.h"
#include "support/ScriptedUserInterface.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace LogEntries;

// The handler is set before Trigger opens the modal exam dialog, and it drives that dialog with
// typed keys and clicks, checking after each change whether OK may be pressed.
TEST_F(SessionTest, AShortExamFromStartToHandInAndItsReview) {
    OnNextModalDialog([](QDialog& Dialog) {
        auto& exam = dynamic_cast<ExamDialog&>(Dialog);
        auto* list = exam.findChild<QListWidget*>("ExamPatientList");
        // The fixture's protected patient is listed with a suffix; the assertion stops the handler
        // if it is missing or listed twice.
        const auto found = list->findItems("Exam Patient (protected)", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.front());
        auto* ok = exam.findChild<QAbstractButton*>("ExamOk");
        auto* trainee = exam.findChild<QLineEdit*>("ExamTraineeText");
        trainee->clear();
        QTest::keyClicks(trainee, "  Ana Trainee ");
        EXPECT_FALSE(ok->isEnabled()) << "no code yet";
        auto* code = exam.findChild<QLineEdit*>("ExamCodeText");
        auto* problem = exam.findChild<QLabel*>("ExamCodeProblem");
        // The space makes the code invalid: the problem label states the rule, and its height is
        // compared with heightForWidth so the wrapped message is not clipped.
        QTest::keyClicks(code, "EX 1");
        EXPECT_EQ(exam.Code(), "EX 1") << "kept as typed";
        EXPECT_EQ(problem->text(), "A code has no spaces: letters, digits, - and _ only.");
        EXPECT_GE(problem->height(), problem->heightForWidth(problem->width())) << "shown whole";
        EXPECT_FALSE(ok->isEnabled());
        // Selecting all first makes the typed code replace the bad one instead of being appended
        // to it.
        code->selectAll();
        QTest::keyClicks(code, "EX1");
        EXPECT_TRUE(problem->text().isEmpty());
        EXPECT_TRUE(ok->isEnabled());
        trainee->clear();
        // A name of blanks alone counts as none, so the name is judged after trimming.
        QTest::keyClicks(trainee, "   ");
        EXPECT_FALSE(ok->isEnabled()) << "no trainee named";
        trainee->clear();
        QTest::keyClicks(trainee, "  Ana Trainee ");
        EXPECT_EQ(exam.Trainee(), "Ana Trainee") << "without the blanks around it";
        ASSERT_TRUE(ok->isEnabled());
        SaveSnapshot(exam, "exam-dialog");
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    Trigger("mnuFileStartExam");

    // Starting the exam sets the title to code and trainee and disables the listed actions, the
    // audiogram check, the review and a second exam, while mnu1dBsteps stays enabled.
    ASSERT_TRUE(window.Sessions().InExam());
    EXPECT_EQ(window.windowTitle(), "Exam EX1 — Ana Trainee");
    for (const char* closed : {"mnuEditPatients", "mnuFileNew", "mnuFileOPen", "mnuFileSaveAs"}) {
        EXPECT_FALSE(Find<QAction>(closed)->isEnabled()) << closed;
    }
    EXPECT_TRUE(Find<QAction>("mnu1dBsteps")->isEnabled());
    EXPECT_FALSE(Find<QAbstractButton>("cmdAudiogramCheck")->isEnabled());
    EXPECT_FALSE(Find<QAction>("mnuViewReview")->isEnabled());
    EXPECT_FALSE(Find<QAction>("mnuFileStartExam")->isEnabled());
    EXPECT_EQ(Find<QAction>("mnuFileHandIn")->text(), "&Hand in exam EX1…") << "the code shown";

    // A short descending search on the left earphone at 1000 Hz, stored at the last level.
    for (const char* direction : {"down", "down", "up"}) {
        // Two clicks per direction move the level 10 dB, so the three presentations are at 20, 10
        // and 20 dB, the levels checked in the review below.
        Spin(direction, 2);
        PresentSignal();
    }
    EXPECT_FALSE(Find<QLabel>("StatusLabel")->isVisible()) << "the patient shows it outside exams";
    Click("cmdAudiogramStore");
    ASSERT_EQ(window.Sessions().Log().Entries().size(), 5u) << "patient, 3 presentations, store";

    // The hand-in proposes trainee, patient and code joined by hyphens; ChooseFileNext checks that
    // name, then saves into the temporary hand-in folder.
    const QString proposed = "Ana Trainee-Exam Patient-EX1.orviksession";
    const QString handedIn =
        QDir(QString::fromStdString(handIns.Path().string())).filePath(proposed);
    ChooseFileNext(handedIn, proposed);
    Trigger("mnuFileHandIn");
    // Handing in ends the exam: the title goes back to the patient's name and the closed actions
    // open again.
    EXPECT_FALSE(window.Sessions().InExam());
    EXPECT_EQ(window.windowTitle(), ExamPatientName);
    EXPECT_TRUE(Find<QAbstractButton>("cmdAudiogramCheck")->isEnabled());
    for (const char* open : {"mnuEditPatients", "mnuFileNew", "mnuFileOPen", "mnuFileSaveAs"}) {
        EXPECT_TRUE(Find<QAction>(open)->isEnabled()) << open;
    }
    // The file is read back from disk, so these checks hold for what was written, not for the
    // controller's memory.
    const SessionRecord handed = SessionFile::Open(handedIn.toStdString());
    EXPECT_EQ(handed.Mode, SessionMode::Exam);
    EXPECT_EQ(handed.ExamCode, "EX1");
    EXPECT_EQ(handed.PatientName, ExamPatientName);
    EXPECT_EQ(handed.Trainee, "Ana Trainee");

    // Opening the handed-in file makes a review window as a child of the console.
    ChooseFileNext(handedIn);
    Trigger("mnuFileOpenSession");
    auto* review = window.findChild<ReviewWindow*>("ReviewWindow");
    ASSERT_NE(review, nullptr);
    // The heading's text carries the HTML entity &mdash; where the window title has the dash
    // itself.
    EXPECT_TRUE(Find<QLabel>("ReviewHeading")->text().contains("Exam EX1 &mdash; Ana Trainee"));
    ASSERT_TRUE(review->Check().has_value()) << "checked against the database's patient";
    EXPECT_FALSE(review->Check()->ValuesShown) << "protected and never unlocked";
    ASSERT_EQ(review->Session().Audiogram.Points().size(), 1u);
    const AudiogramPoint stored = review->Session().Audiogram.Points().front();
    EXPECT_EQ(stored.Level, 20);
    // Selecting the stored point's place makes the plot show the staircase that led to it.
    review->SelectPlace(PlaceOf(stored));
    const std::optional<Staircase>& shown = review->Plot().Shown();
    ASSERT_TRUE(shown.has_value());
    ASSERT_EQ(shown->Steps.size(), 3u);
    std::vector<std::int16_t> levels;
    for (std::size_t i = 0; i < shown->Steps.size(); ++i) {
        levels.push_back(shown->Steps[i].Level);
        // Each step's Entry indexes the handed-in log; at() throws on a bad index and std::get
        // throws if that entry is not a presentation, and either fails the test.
        const auto& presented = std::get<Presented>(handed.Log.at(shown->Steps[i].Entry).What);
        EXPECT_EQ(shown->Steps[i].Responded, presented.Decision.Responded);
    }
    EXPECT_EQ(levels, (std::vector<std::int16_t>{20, 10, 20}));
    EXPECT_EQ(shown->Stored, stored);
    review->close();
}

// Cancelling the second dialog leaves no exam running, while its trainee field already holds the
// last trainee's name.
TEST_F(SessionTest, TheTraineeOfTheLastExamIsNamedAtTheNext) {
    ChooseExamNext("EX7", "Bo Student");
    Trigger("mnuFileStartExam");
    const QString proposed = "Bo Student-Exam Patient-EX7.orviksession";
    ChooseFileNext(QDir(QString::fromStdString(handIns.Path().string())).filePath(proposed),
                   proposed);
    Trigger("mnuFileHandIn");
    ASSERT_FALSE(window.Sessions().InExam());

    OnNextModalDialog([](QDialog& Dialog) {
        EXPECT_EQ(Dialog.findChild<QLineEdit*>("ExamTraineeText")->text(), "Bo Student");
        Dialog.reject();
    });
    Trigger("mnuFileStartExam");
    EXPECT_FALSE(window.Sessions().InExam());
}

// Another trainee's file of the same name, in a folder the class shares, is never written over:
// the hand-in takes the next number, and the trainee is told its name.
TEST_F(SessionTest, AHandInBesideAFileOfItsNameIsNumberedAndSaysSo) {
    // ChooseExamNext uses its default trainee, so the proposed name starts with Ana Trainee.
    ChooseExamNext("EX6");
    Trigger("mnuFileStartExam");
    const std::string proposed = "Ana Trainee-Exam Patient-EX6.orviksession";
    const std::string taken = handIns.File(proposed);
    // A single byte is written under the proposed name, so the hand-in finds that name taken.
    TempDirectory::WriteBytes(taken, {std::byte{'x'}});
    // The expected message names the file with -2 added before the extension, and the folder it
    // went to.
    ui.Expect({.Text = "The exam was handed in as \"Ana Trainee-Exam Patient-EX6-2.orviksession\" "
                       "in the folder " +
                       handIns.Path().string() +
                       ". A hand-in keeps the name of its trainee, patient and code, numbered "
                       "where another file has it, and never replaces a file."});
    ChooseFileNext(QString::fromStdString(taken), QString::fromStdString(proposed));
    OnNextModalDialog([](QDialog& Dialog) { // the file dialog asks whether to replace it
        dynamic_cast<QMessageBox&>(Dialog).button(QMessageBox::Yes)->click();
    });
    // Although the replace question is answered yes, the hand-in still numbers its file, and the
    // byte written above is read back unchanged.
    Trigger("mnuFileHandIn");
    EXPECT_FALSE(window.Sessions().InExam());
    EXPECT_EQ(TempDirectory::ReadBytes(taken), std::vector<std::byte>{std::byte{'x'}});
    const SessionRecord handed =
        SessionFile::Open(handIns.File("Ana Trainee-Exam Patient-EX6-2.orviksession"));
    EXPECT_EQ(handed.Trainee, "Ana Trainee");
    EXPECT_EQ(handed.ExamCode, "EX6");
}

// In practice the first presentation is at 30 dB, so the point stored without any spin is at 30.
TEST_F(SessionTest, ReviewOfTheRunningSessionShowsItsLogAndAudiogram) {
    PresentSignal();
    Click("cmdAudiogramStore");
    Trigger("mnuViewReview");
    auto* review = window.findChild<ReviewWindow*>("ReviewWindow");
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->isVisible());
    EXPECT_EQ(review->Session().Mode, SessionMode::Practice);
    // The review's log compares equal to the running log's entries at the moment it opens.
    EXPECT_EQ(review->Session().Log, window.Sessions().Log().Entries());
    ASSERT_EQ(review->Session().Audiogram.Points().size(), 1u);
    EXPECT_EQ(review->Session().Audiogram.Points().front().Level, 30);
    review->close();
}

TEST_F(SessionTest, ExportLogWritesTheRunningLogAsCsvToTheFileChosen) {
    PresentSignal();
    Spin("down", 2);
    PresentSignal();
    const QString proposed =
        QString::fromStdString(window.Sessions().Record().PatientName + " log.csv");
    // The hand-in folder serves only as a temporary place for the exported file.
    const std::string path = handIns.File("practice.csv");
    ChooseFileNext(QString::fromStdString(path), proposed);
    Trigger("mnuFileExportLog");
    std::ifstream file(path, std::ios::binary);
    // Read in binary so line endings are not translated, then compared byte for byte with
    // LogCsv::Write over the same entries.
    const std::string written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(written, LogCsv::Write(window.Sessions().Log().Entries()));
    EXPECT_EQ(std::ranges::count(written, '\n'), 1 + 2) << "a header and two presentations";
}

// Every dialog that saves a session, a log or an export opens where the last one left off, with
// a name proposed.
TEST_F(SessionTest, FileDialogsOpenInTheLastFolderWithANameProposed) {
    // Saving the session into the hand-in folder first sets the folder the next dialogs must open
    // in.
    PresentSignal();
    const QString folder = QString::fromStdString(handIns.Path().string());
    ChooseFileNext(QDir(folder).filePath("first.orviksession"), "Default patient.orviksession");
    Trigger("mnuFileSaveSession");

    for (const auto& [action, proposed] :
         {std::pair{"mnuFileExportLog", "Default patient log.csv"},
          std::pair{"mnuFileExportAudiogram", "Default patient audiogram.png"}}) {
        QString directory;
        QString name;
        // The handler records the folder and the first selected name, then rejects, so nothing is
        // exported; value(0) yields an empty name if nothing is selected.
        OnNextModalDialog([&](QDialog& Dialog) {
            auto& files = dynamic_cast<QFileDialog&>(Dialog);
            directory = files.directory().absolutePath();
            name = QFileInfo(files.selectedFiles().value(0)).fileName();
            Dialog.reject();
        });
        Trigger(action);
        EXPECT_EQ(directory, QDir(folder).absolutePath()) << action;
        EXPECT_EQ(name, proposed) << action;
    }
}

TEST_F(SessionTest, ADamagedSessionIsRefusedWithAClearMessageAndNoReview) {
    const std::string path = handIns.File("cut.orviksession");
    // A valid session file is cut to its first 40 bytes so it is no longer complete JSON.
    SessionFile::Save(path, window.Sessions().Record());
    std::filesystem::resize_file(path, 40);
    // The scripted interface must receive this warning, with its style and title.
    ui.Expect({.Text = "The file is damaged and cannot be read: it is not complete, well-formed "
                       "JSON.",
               .Style = Ui::StyleExclamationOk,
               .Title = "Orvik"});
    ChooseFileNext(QString::fromStdString(path));
    Trigger("mnuFileOpenSession");
    EXPECT_EQ(window.findChild<ReviewWindow*>("ReviewWindow"), nullptr);
    // Pending() at zero confirms the expected warning was used up, and no review window was made.
    EXPECT_EQ(ui.Pending(), 0u);
}

TEST_F(SessionTest, TheLogDockIsHiddenUntilAskedForAndShowsPresentationsNewestFirst) {
    auto* dock = Find<QDockWidget>("LogDock");
    EXPECT_FALSE(dock->isVisible());
    Trigger("mnuViewLog");
    EXPECT_TRUE(dock->isVisible());
    PresentSignal();
    Spin("down", 2);
    // The second presentation follows two down clicks, 30 to 20 dB, and the table puts it in the
    // top row.
    PresentSignal();
    auto* table = Find<LogTable>("LogTable");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 3)->text(), "left earphone 20 dB") << "newest first";
    EXPECT_EQ(table->item(1, 3)->text(), "left earphone 30 dB");
    EXPECT_EQ(table->columnCount(), 7) << "no probabilities for the trainee";
    SaveSnapshot(window, "log-dock");
}

// A masked search on the right ear: the noise on the left rises over a plateau while the tone
// follows the answers.
SessionRecord MaskedSession() {
    // Twelve presentations of the tone to ear 1 on channel 1, with noise from channel 2 to ear 0,
    // sounding and continuous only where its level is above zero, so the first two are unmasked.
    SessionRecord session;
    session.PatientName = "Masked";
    // The loop runs over levels and indexes noises with the same index, so the two arrays must
    // keep the same length.
    const std::int16_t levels[] = {60, 50, 55, 60, 55, 50, 55, 60, 55, 60, 55, 60};
    const std::int16_t noises[] = {0, 0, 40, 40, 40, 50, 50, 50, 60, 60, 70, 70};
    std::int64_t time = 0;
    for (std::size_t i = 0; i < std::size(levels); ++i) {
        ConsoleSnapshot console{.ToneFrequency = 1000,
                                .NoiseFrequency = 1000,
                                .Channel1 = {.Ear = 1, .Level = levels[i], .Sounding = true},
                                .Channel2 = {.Ear = 0,
                                             .Source = 1,
                                             .Level = noises[i],
                                             .Continuous = noises[i] > 0,
                                             .Sounding = noises[i] > 0}};
        ResponseDecision decision;
        // Answers come at 55 dB and above, except presentation 6 at 55 dB under 50 dB of noise,
        // which gets none: 60 yes, 50 no, 55 yes, 60 yes, 55 yes, 50 no, 55 no.
        decision.Responded = levels[i] >= 55 && !(i == 6);
        // Each presentation ends 1500 after it starts and the next starts 2500 later, so the times
        // rise steadily to 27500.
        session.Log.push_back({time, Presented{1, console, true, decision, time + 1500}});
        time += 2500;
    }
    // The right-ear point is stored at 55 dB with 60 dB of noise on the left earphone; the
    // left-ear point at 15 dB has none.
    session.Audiogram.Store(
        {.Ear = Ear::Right,
         .Frequency = 1000,
         .Level = 55,
         .Responded = true,
         .Masking = NoiseMasking{60, Expected::Transducer::Earphone, Ear::Left}});
    session.Audiogram.Store({.Ear = Ear::Left,
                             .Frequency = 1000,
                             .Level = 15,
                             .Responded = true,
                             .Masking = std::nullopt});
    return session;
}

TEST_F(SessionTest, TheReviewDrawsTheMaskedStaircaseBesideTheAudiogram) {
    // Review opens the record directly through the controller; the size is set so the snapshot has
    // a fixed layout.
    ReviewWindow* review = window.Sessions().Review(MaskedSession());
    review->resize(1100, 760);
    review->SelectPlace({Ear::Right, Conduction::Air, 1000});
    ASSERT_TRUE(review->Plot().Shown().has_value());
    EXPECT_EQ(review->Plot().Shown()->Steps.size(), 12u);
    // Step 2 is the first with noise, 40 dB, as in the noises array.
    EXPECT_EQ(review->Plot().Shown()->Steps[2].MaskingLevel, 40);
    EXPECT_FALSE(review->Check().has_value()) << "no patient of that name in the database";
    EXPECT_TRUE(
        review->findChild<QLabel*>("ReviewCheck")->text().contains("is not in the database"));
    // The window is waited on until shown so that grab draws it as it appears.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(review));
    SaveSnapshot(*review, "review");
    review->close();
}

// The review opens over the console, within the screen; its log follows the staircase shown,
// or shows all on request; Esc closes it.
TEST_F(SessionTest, TheReviewOpensOverTheConsoleFollowsItsStaircaseAndClosesWithEsc) {
    SessionRecord session = MaskedSession();
    // The added entry, at 40000, lies outside the selected staircase: 12 rows show before the
    // whole log is asked for, 13 after.
    session.Log.push_back({40000, Presented{1, {}, true, {}, 41500}}); // another search
    const QPointer<ReviewWindow> review = window.Sessions().Review(session);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(review));
    // The review's top-left lies in the screen's available area and its frame overlaps the
    // console's.
    EXPECT_TRUE(window.screen()->availableGeometry().contains(review->geometry().topLeft()));
    EXPECT_TRUE(review->frameGeometry().intersects(window.frameGeometry()));

    review->SelectPlace({Ear::Right, Conduction::Air, 1000});
    EXPECT_EQ(review->Log().rowCount(), 12) << "the staircase's presentations";
    auto* whole = review->findChild<QAbstractButton*>("ReviewWholeLog");
    QTest::mouseClick(whole, Qt::LeftButton);
    EXPECT_EQ(review->Log().rowCount(), 13);

    // The review is made active first so the Escape key goes to it and not to the console.
    review->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(review));
    QTest::keyClick(review, Qt::Key_Escape);
    EXPECT_FALSE(review->isVisible()) << "closed";
}

} // namespace
