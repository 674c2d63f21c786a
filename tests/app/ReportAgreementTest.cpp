// The check's summary on the audiogram panel, the exported PDF and the review of a session all say
// what the procedure report says, on every session of the textbook trainee.
#include "TestConsoleServices.h"
#include "WindowLookup.h"
#include "app/audiogram/AudiogramExport.h"
#include "app/audiogram/AudiogramPanel.h"
#include "app/charts/CheckMarkStyle.h"
#include "app/shell/MainWindow.h"
#include "app/coach/ProcedureReportDialog.h"
#include "app/coach/ProcedureReportPage.h"
#include "app/session/ReviewWindow.h"
#include "audiogram/CheckWords.h"
#include "coach/ProcedureReport.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"
#include "support/TextbookPatients.h"
#include "support/TextbookTrainee.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProcess>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// Runs the external pdftotext tool, where "-" sends the text to standard output, and waits up to
// 20 seconds for it. The text is simplified so that line breaks and runs of spaces become single
// spaces.
QString PdfText(const QString& File) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {File, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(20000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// Runs once for each patient that TextbookPatients returns.
class ReportAgreement : public ::testing::TestWithParam<TextbookPatient> {};

TEST_P(ReportAgreement, SummaryPdfAndReviewSayWhatTheReportSays) {
    const TextbookPatient& patient = GetParam();
    // The trainee runs the whole procedure on the patient, starting with the better ear. The
    // session is then filled in from what the trainee leaves, as a saved session would be.
    TextbookTrainee trainee(patient.Tested);
    trainee.TestAudiogram(patient.BetterEar);
    SessionRecord session;
    session.PatientName = patient.Name;
    session.Log = trainee.log.Entries();
    session.Audiogram = trainee.audiogram;
    session.StengerTests = trainee.stengerTests;
    const AudiogramCheck::Result check =
        AudiogramCheck::Check(session.Audiogram, patient.Tested, true);
    const ProcedureReport report =
        ProcedureReports::Make(session.Log, session.Audiogram, check, session.StengerTests);
    // Both values are dereferenced below, so a report without them stops the test here.
    ASSERT_TRUE(report.Accuracy && report.Procedure);
    const QString accuracy = QString("Accuracy %1%").arg(*report.Accuracy);
    const QString summary = QString::fromStdString(CheckWords::Summary(check));
    // For example, an accuracy of 85 must end the summary as "Accuracy 85%".
    EXPECT_TRUE(summary.endsWith(accuracy)) << summary.toStdString();

    // The panel beside the console, checking the same points on the same patient.
    ScriptedUserInterface ui;
    TestConsoleServices services;
    MainWindow window{services};
    ShowActive(window);
    // The window's current patient is set to the same patient, so the panel's check grades the
    // same points against the same truth as the check above.
    window.Model().CurrentPatient() = patient.Tested;
    auto* panel = FindNamed<AudiogramPanel>(window, "AudiogramPanel");
    panel->Replace(session.Audiogram);
    // Clicking the check button is what fills LastCheck and the summary label.
    QTest::mouseClick(FindNamed<QAbstractButton>(window, "cmdAudiogramCheck"), Qt::LeftButton);
    ASSERT_TRUE(panel->LastCheck());
    EXPECT_EQ(panel->LastCheck()->Points, check.Points);
    EXPECT_EQ(panel->LastCheck()->Ears, check.Ears);
    EXPECT_EQ(FindNamed<QLabel>(window, "AudiogramSummary")->text(), summary);

    // The review: its check and its procedure report.
    ReviewWindow review(session, patient.Tested, true, QString());
    EXPECT_EQ(FindNamed<QLabel>(review, "ReviewCheck")->text(), summary);
    review.ShowProcedureReport();
    auto* dialog = review.findChild<ProcedureReportDialog*>();
    ASSERT_NE(dialog, nullptr);
    // Simplifying lets the marks match however the dialog breaks its lines, for example "Accuracy:
    // 85% Procedure: 90%".
    const QString reviewed = dialog->Text().toPlainText().simplified();
    const QString marks =
        QString("Accuracy: %1% Procedure: %2%").arg(*report.Accuracy).arg(*report.Procedure);
    EXPECT_TRUE(reviewed.contains(marks)) << reviewed.toStdString();
    EXPECT_TRUE(reviewed.contains("Findings None.")) << reviewed.toStdString();

    // The exported PDF: the check's summary on the audiogram's page, the report on the next.
    const TempDirectory directory;
    const QString file = QString::fromStdString(directory.File("report.pdf"));
    const QString page =
        ProcedureReportPage::Html(report, session.Log, QString::fromStdString(session.PatientName));
    // The page HTML made above goes into the PDF as its report page.
    ASSERT_NO_THROW(AudiogramExport::WritePdf(
        {patient.Name, QDateTime::currentDateTime(), session.Audiogram, check, page}, file));
    const QString printed = PdfText(file);
    // Each summary line is looked up on its own. This way it still matches when the extracted PDF
    // text places other words between the lines.
    for (const QString& line : summary.split('\n')) {
        EXPECT_TRUE(printed.contains(line.simplified())) << line.toStdString();
    }
    EXPECT_TRUE(printed.contains(marks)) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Findings None.")) << printed.toStdString();
}

// Test names come from the patient's Name. GoogleTest accepts only letters, digits and underscores
// in such names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Textbook, ReportAgreement, ::testing::ValuesIn(TextbookPatients()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
