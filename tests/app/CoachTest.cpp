// The coach in the window: findings as they happen while practising, silence in an exam, the
// procedure report in its window and in the PDF, and the guided Stenger test.
#include "TestConsoleServices.h"
#include "WindowLookup.h"
#include "app/audiogram/AudiogramExport.h"
#include "app/audiogram/AudiogramPanel.h"
#include "app/coach/CoachDock.h"
#include "app/shell/MainWindow.h"
#include "app/coach/ProcedureReportDialog.h"
#include "app/session/ReviewWindow.h"
#include "app/session/SessionController.h"
#include "app/coach/StengerDialog.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

class CoachTest : public ::testing::Test {
protected:
    CoachTest() {
        // Every test starts from a shown, active window, so the visibility and keyboard checks see
        // real state.
        ShowActive(window);
    }

    template <typename Widget = QWidget> Widget* Find(const QString& Name) {
        return FindNamed<Widget>(window, Name);
    }
    void Trigger(const char* Action) { Find<QAction>(Action)->trigger(); }
    // Time passes only through services.Advance, so Held is the tone's length as the coach
    // measures it. For example, 0.4 s is under the 1 to 2 seconds the findings ask for, while 1.5
    // s is inside it.
    void Present(double Held, double Pause) {
        auto* present = Find<QAbstractButton>("cmdSignalPresent");
        QTest::mousePress(present, Qt::LeftButton);
        services.Advance(Held);
        QTest::mouseRelease(present, Qt::LeftButton);
        services.Advance(Pause);
    }
    // Each click on the spin control's "up" or "down" child is one 5 dB step. Starting from 30 dB,
    // four clicks down give 10 dB and four clicks back up give 30 dB.
    void Spin(const char* Control, const char* Direction, int Times) {
        for (int i = 0; i < Times; ++i) {
            QTest::mouseClick(Find(Control)->findChild<QAbstractButton*>(Direction),
                              Qt::LeftButton);
        }
    }
    // Returns the texts in list order, top row first, which is where the newest finding is
    // expected.
    QStringList Findings() {
        QStringList shown;
        const auto* list = Find<QListWidget>("CoachFindings");
        for (int i = 0; i < list->count(); ++i) {
            shown << list->item(i)->text();
        }
        return shown;
    }
    CoachDock& Dock() { return *Find<CoachDock>("CoachDock"); }
    // Two faults at 30 dB on the default patient's left ear, which answers from 10 dB: a tone
    // held for 0.4 s, and after its answer a step down of 5 dB instead of 10.
    void TwoProcedureErrors() {
        Present(0.4, 1.3);
        Spin("UpDown1", "down", 1);
        Present(1.5, 2.1);
    }
    // Writes nothing unless ORVIK_SNAPSHOT_DIR is set. The file name carries the scale factor,
    // such as "coach-panel-1.png", so runs at different QT_SCALE_FACTOR values keep separate
    // files.
    void SaveSnapshot(QWidget& Widget, const QString& Name) {
        if (const QString directory = qEnvironmentVariable("ORVIK_SNAPSHOT_DIR");
            !directory.isEmpty()) {
            const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
            Widget.grab().save(QDir(directory).filePath(QString("%1-%2.png").arg(Name, scale)));
        }
    }

    ScriptedUserInterface ui;
    TestConsoleServices services;
    MainWindow window{services};
};

TEST_F(CoachTest, ThePanelShowsBothProcedureErrorsNewestFirst) {
    EXPECT_FALSE(Dock().isVisible()) << "hidden by default";
    Trigger("mnuViewCoach");
    ASSERT_TRUE(Dock().isVisible());
    EXPECT_TRUE(Findings().isEmpty());

    TwoProcedureErrors();
    const QStringList shown = Findings();
    ASSERT_EQ(shown.size(), 2) << shown.join("\n").toStdString();
    // The step fault was made second, so newest-first puts it on top.
    EXPECT_TRUE(shown[0].startsWith("Threshold steps: After a response at 30 dB go down to 20 dB"))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[1].startsWith("Presentation length: ")) << shown[1].toStdString();
    // The tooltip of the newest row names its occurrence and when it happened.
    EXPECT_TRUE(Find<QListWidget>("CoachFindings")->item(0)->toolTip().contains("#1 at"));
    // ScriptedUserInterface records every message shown, and findings must add none.
    EXPECT_TRUE(ui.Shown().empty()) << "never a message box";

    // Doubles the width before the snapshot; processEvents lets the resize take effect first.
    Dock().resize(Dock().sizeHint().width() * 2, Dock().sizeHint().height());
    QApplication::processEvents();
    SaveSnapshot(Dock(), "coach-panel");
    SaveSnapshot(window, "coach-window");
}

TEST_F(CoachTest, ErrorsMadeWhileTheCoachWasHiddenShowWhenItIsShown) {
    // mnuViewCoach toggles the dock, so one trigger hides it if it is showing.
    if (Dock().isVisible()) { // as an earlier test left it
        Trigger("mnuViewCoach");
    }
    TwoProcedureErrors();
    // Findings recorded while the dock was hidden must appear as soon as it is shown.
    Trigger("mnuViewCoach");
    ASSERT_TRUE(Dock().isVisible());
    EXPECT_EQ(Findings().size(), 2);
}

TEST_F(CoachTest, TheReportCountsTheRulesAndGoesIntoThePdf) {
    TwoProcedureErrors();
    Trigger("mnuViewProcedureReport");
    auto* report = Dock().Report();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    // The report window is not modal, so the console stays usable behind it.
    EXPECT_FALSE(report->isModal());
    const QString text = report->Text().toPlainText();
    EXPECT_TRUE(text.contains("Accuracy: no check made")) << text.toStdString();
    EXPECT_TRUE(text.contains("Procedure: ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Hold each tone for 1 to 2 seconds")) << text.toStdString();

    // Kept up to date while open.
    Find<QAbstractButton>("cmdAudiogramCheck")->click();
    // The open report updates in place after the audiogram check, without being reopened.
    EXPECT_TRUE(report->Text().toPlainText().contains("Accuracy: 0%"));
    SaveSnapshot(*report, "procedure-report");

    const TempDirectory directory;
    const QString file = QString::fromStdString(directory.File("report.pdf"));
    AudiogramReport exported = Find<AudiogramPanel>("AudiogramPanel")->Report();
    // The dock's export page becomes the PDF's page after the audiogram.
    exported.ProcedurePage = Dock().ExportPage();
    ASSERT_NO_THROW(AudiogramExport::WritePdf(exported, file));
    if (const QString keep = qEnvironmentVariable("ORVIK_SNAPSHOT_DIR"); !keep.isEmpty()) {
        QFile::copy(file, QDir(keep).filePath("procedure-report.pdf"));
    }
    QProcess pdftotext;
    // Uses the external pdftotext program to read page 2 only (-f 2 -l 2) to standard output
    // ("-"). The test fails if the program does not finish within 20 s.
    pdftotext.start("pdftotext", {"-f", "2", "-l", "2", file, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString second = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(second.contains("Procedure report")) << second.toStdString();
    EXPECT_TRUE(second.contains("Threshold steps")) << second.toStdString();
}

// A fault made again and again is one line with its count, in the dock, the report and the
// PDF alike.
TEST_F(CoachTest, AFaultMadeManyTimesIsOneLineWithItsCount) {
    Trigger("mnuViewCoach");
    for (int i = 0; i < 40; ++i) {
        // Forty tones of 0.4 s each, with pauses cycling through 1.3, 1.5 and 1.7 s.
        Present(0.4, 1.3 + 0.2 * (i % 3));
    }
    const QStringList shown = Findings();
    const auto held = shown.filter("Hold each tone for 1 to 2 seconds");
    ASSERT_EQ(held.size(), 1) << shown.join("\n").toStdString();
    // All forty short tones fold into one line that carries their count.
    EXPECT_TRUE(held.front().endsWith("(40 times)")) << held.front().toStdString();

    Trigger("mnuViewProcedureReport");
    const QString text = Dock().Report()->Text().toPlainText();
    EXPECT_EQ(text.count("Hold each tone for 1 to 2 seconds"), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("Hold each tone for 1 to 2 seconds. (40 times: #1 at 0:00, "))
        << text.toStdString();
    // With 40 occurrences, "and 37 more" means the report lists three of them by time, starting
    // with #1.
    EXPECT_TRUE(text.contains(" and 37 more)")) << text.toStdString();

    const TempDirectory directory;
    const QString file = QString::fromStdString(directory.File("report.pdf"));
    AudiogramReport exported = Find<AudiogramPanel>("AudiogramPanel")->Report();
    exported.ProcedurePage = Dock().ExportPage();
    ASSERT_NO_THROW(AudiogramExport::WritePdf(exported, file));
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {file});
    ASSERT_TRUE(pdfinfo.waitForFinished(20000));
    // pdfinfo must report exactly two pages, so even forty occurrences fit on one report page.
    EXPECT_TRUE(QString::fromUtf8(pdfinfo.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\n")))
        << "the audiogram and one page of report";
}

TEST_F(CoachTest, AnExamKeepsTheCoachSilentAndTheFindingsForTheReport) {
    Trigger("mnuViewCoach");
    Patient examinee;
    examinee.SetPatientName("Exam Patient");
    window.Sessions().BeginExam(examinee, "EX1", "Ana Trainee");
    TwoProcedureErrors();
    // During an exam the dock lists nothing, its heading says it is silent, and the report action
    // is disabled.
    EXPECT_TRUE(Findings().isEmpty());
    EXPECT_TRUE(Find<QLabel>("CoachHeading")->text().contains("silent"));
    EXPECT_FALSE(Find<QAction>("mnuViewProcedureReport")->isEnabled());
    // The exported page is empty, yet ReportHtml still holds the findings for the tutor.
    EXPECT_TRUE(Dock().ExportPage().isEmpty()) << "the PDF handed round gives nothing away";
    EXPECT_TRUE(Dock().ReportHtml().contains("Hold each tone")) << "the tutor's report has it";

    // The tutor reads the findings in the review of the session handed in.
    ReviewWindow review(window.Sessions().Record(), std::nullopt, false, "Not in the database.");
    // The review window opens the procedure report from the session record, not from the dock.
    review.findChild<QAbstractButton*>("cmdReviewProcedureReport")->click();
    auto* report = review.findChild<ProcedureReportDialog*>("ProcedureReportDialog");
    ASSERT_NE(report, nullptr);
    const QString text = report->Text().toPlainText();
    EXPECT_TRUE(text.contains("Patient: Exam Patient")) << text.toStdString();
    EXPECT_TRUE(text.contains("Hold each tone for 1 to 2 seconds")) << text.toStdString();
}

// A feigned loss on the right: 30 dB of it non-organic over a right ear as good as the left. The
// result's words fit the window, which grows to show them.
TEST_F(CoachTest, APositiveStengerResultIsShownWhole) {
    // Replaces the patient editor. When mnuEditPatients is triggered, this sets the right
    // threshold to 10 and SetRearphoneNOHL to 30 at all eight indices.
    services.PatientEditor = [](Patient& Current) {
        for (std::int16_t index = 0; index < 8; ++index) {
            Current.SetRabsThreshSignal(index, 10);
            Current.SetRearphoneNOHL(index, 30);
        }
    };
    Trigger("mnuEditPatients");
    // Four steps down from 30 store 10 dB on the left. After switching to the right ear, six steps
    // up store 40 dB, which is 30 dB above the true right threshold of 10.
    Spin("UpDown1", "down", 4);
    Find<QAbstractButton>("cmdAudiogramStore")->click();
    Find<QAbstractButton>("optCh1Ear_1")->click();
    Spin("UpDown1", "up", 6);
    Find<QAbstractButton>("cmdAudiogramStore")->click();

    Trigger("mnuToolsStenger");
    auto* dialog = Dock().Stenger();
    ASSERT_NE(dialog, nullptr);
    // Capped at 20 presentations so the test cannot loop forever. Each pause is 0.3 s longer than
    // the last, and SetUpConsole sets the levels for the next step.
    for (int i = 0; i < 20 && dialog->Test().Now() != StengerTest::Step::Done; ++i) {
        Present(1.5, 1.1 + 0.3 * i);
        dialog->SetUpConsole();
    }
    ASSERT_TRUE(dialog->Test().Result());
    EXPECT_TRUE(dialog->Test().Result()->Positive);
    QApplication::processEvents();
    auto* result = dialog->findChild<QLabel*>("StengerInstruction");
    EXPECT_TRUE(result->text().contains("minimum contralateral interference level"));
    // The label must be at least as tall as its wrapped text needs at its current width.
    EXPECT_GE(result->height(), result->heightForWidth(result->width())) << "nothing cut off";
    SaveSnapshot(*dialog, "stenger-positive");
}

TEST_F(CoachTest, TheStengerTestSetsTheConsoleUpAndKeepsItsResult) {
    // Thresholds stored by hand: left 10 dB, right 30 dB at 1000 Hz.
    Spin("UpDown1", "down", 4);
    Find<QAbstractButton>("cmdAudiogramStore")->click();
    Find<QAbstractButton>("optCh1Ear_1")->click();
    Spin("UpDown1", "up", 4);
    Find<QAbstractButton>("cmdAudiogramStore")->click();

    Trigger("mnuToolsStenger");
    auto* dialog = Dock().Stenger();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    // Opening the dialog sets both channels to 20 dB. For the left ear that is 10 above its 10 dB
    // threshold; for the right ear, 10 below its 30 dB threshold.
    const ConsoleSnapshot console = window.Model().Snapshot();
    EXPECT_TRUE(console.PresentLink);
    EXPECT_EQ(console.Channel1.Ear, 1);
    EXPECT_EQ(console.Channel1.Level, 20);
    EXPECT_EQ(console.Channel2.Ear, 0);
    EXPECT_EQ(console.Channel2.Level, 20);
    EXPECT_EQ(console.Channel2.Source, 0);
    // The link checkbox reflects the model change the dialog made.
    EXPECT_TRUE(Find<QAbstractButton>("chkCh1Ch2PresentLink")->isChecked()) << "redrawn";
    SaveSnapshot(*dialog, "stenger-dialog");

    // The patient hears the left ear's tone 10 dB above its threshold: the test is negative, and
    // the session keeps the result.
    for (int i = 0; i < 10 && dialog->Test().Now() != StengerTest::Step::Done; ++i) {
        Present(1.5, 1.1 + 0.3 * i);
        dialog->SetUpConsole();
    }
    ASSERT_TRUE(dialog->Test().Result());
    EXPECT_FALSE(dialog->Test().Result()->Positive);
    auto* result = dialog->findChild<QLabel*>("StengerInstruction");
    EXPECT_TRUE(result->text().startsWith("Negative"));
    QApplication::processEvents();
    EXPECT_GE(result->height(), result->heightForWidth(result->width())) << "nothing cut off";
    // The session keeps exactly this one result.
    EXPECT_EQ(window.Sessions().Record().StengerTests,
              std::vector<StengerRecord>{*dialog->Test().Result()});
}

} // namespace
