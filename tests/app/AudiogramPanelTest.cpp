// The audiogram beside the console: points stored through the real buttons, selected with the
// mouse, deleted and brought back with the keys, checked, exported, and kept or cleared when the
// patient changes.
#include "app/audiogram/AudiogramPanel.h"
#include "TestConsoleServices.h"
#include "WindowLookup.h"
#include "app/charts/AudiogramChart.h"
#include "app/audiogram/AudiogramDock.h"
#include "app/audiogram/AudiogramExport.h"
#include "app/shell/MainWindow.h"
#include "app/charts/MaskingTable.h"
#include "app/charts/TraineeMarks.h"
#include "audiogram/AudiogramCsv.h"
#include "support/ScriptedRandom.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Path = Conduction;

// Fixture that builds a MainWindow on test console services and drives it through real widgets.
// The members are built in declaration order, so the scripted UI, the random source and the
// services all exist before the window that is built from `services`.
class AudiogramPanelTest : public ::testing::Test {
protected:
    // The patient's chance draws come from `random` before any signal is presented, so tests can
    // queue the values each answer uses. The window is shown and activated so that mouse and key
    // events reach it.
    AudiogramPanelTest() {
        window.Model().CurrentPatient().UseRandomSource(random);
        ShowActive(window);
    }

    // Looks a child of the window up by object name, as a QWidget unless another type is asked
    // for. Every helper below goes through it.
    template <typename Widget = QWidget> Widget* Find(const QString& Name) {
        return FindNamed<Widget>(window, Name);
    }
    // Dereferenced without a check: each test relies on the main window having built its audiogram
    // panel.
    AudiogramPanel& Panel() { return *Find<AudiogramPanel>("AudiogramPanel"); }
    void Click(const char* Button) {
        QTest::mouseClick(Find<QAbstractButton>(Button), Qt::LeftButton);
    }
    // Queues two draws of 0.5 before the press, so the patient's answer to this presentation does
    // not rest on chance. Press and release are sent as separate events, matching the model's
    // separate mouse-down and mouse-up handlers.
    void PresentSignal() {
        random.Queue(0.5f);
        random.Queue(0.5f);
        auto* present = Find<QAbstractButton>("cmdSignalPresent");
        QTest::mousePress(present, Qt::LeftButton);
        QTest::mouseRelease(present, Qt::LeftButton);
    }
    // Clicks the spinner's child button named Direction ("up" or "down") Times times; zero or a
    // negative count clicks nothing.
    void Spin(const char* Spinner, const char* Direction, int Times) {
        for (int i = 0; i < Times; ++i) {
            QTest::mouseClick(Find(Spinner)->findChild<QAbstractButton*>(Direction),
                              Qt::LeftButton);
        }
    }
    // Three points: left earphone 1000 Hz at 20 dB, right earphone 2000 Hz at 45 dB masked with
    // 60 dB of noise on the left, and no response from the right bone at 2000 Hz at 70 dB.
    void StoreThreePoints() {
        // Two steps down give the 20 dB of the first point, and five steps up later give 45 dB. So
        // each step is 5 dB and the dial starts at 30 dB: 30 - 2*5 = 20 and 20 + 5*5 = 45.
        Spin("UpDown1", "down", 2);
        PresentSignal();
        Click("cmdAudiogramStore");

        // Channel 1 goes to the right ear and channel 2 to the left, which is where the second
        // point's masking noise comes from.
        Find<QAbstractButton>("optCh1Ear_1")->click();
        Find<QAbstractButton>("optCh2Ear_0")->click();
        Spin("UpDown3", "up", 1);
        Spin("UpDown1", "up", 5);
        Spin("UpDown2", "up", 12);
        // Continuous noise on channel 2 during the presentation is what makes the stored point
        // masked. It is switched off again before the third point, so that point is stored
        // unmasked.
        Find<QAbstractButton>("chkCh2Continuous")->click();
        PresentSignal();
        Click("cmdAudiogramStore");

        Find<QAbstractButton>("chkCh2Continuous")->click();
        // Bone on channel 1, still at 2000 Hz. Five more steps take the level from 45 to 70 dB,
        // and the no-response button stores it at that level.
        Find<QAbstractButton>("optCh1Transducer_2")->click();
        Spin("UpDown1", "up", 5);
        PresentSignal();
        Click("cmdAudiogramNoResponse");
    }

    ScriptedUserInterface ui;
    ScriptedRandom random;
    TestConsoleServices services;
    MainWindow window{services};
};

TEST_F(AudiogramPanelTest, ThreePointsStoredThroughTheButtonsAreOnTheChart) {
    StoreThreePoints();
    // The marks keep the order in which the points were stored, so index 0 to 2 match the three
    // stores in StoreThreePoints.
    const std::vector<AudiogramMark>& marks = Panel().Chart().Marks();
    ASSERT_EQ(marks.size(), 3u);
    const auto expect = [](const AudiogramMark& Mark, ::Ear Ear, Path Kind,
                           std::int16_t Frequency, std::int16_t Level, bool Masked,
                           bool NoResponse) {
        EXPECT_EQ(Mark.Ear, Ear);
        EXPECT_EQ(Mark.Path, Kind);
        EXPECT_EQ(Mark.Frequency, Frequency);
        EXPECT_EQ(Mark.Level, Level);
        EXPECT_EQ(Mark.Masked, Masked);
        EXPECT_EQ(Mark.NoResponse, NoResponse);
    };
    expect(marks[0], Ear::Left, Path::Air, 1000, 20, false, false);
    expect(marks[1], Ear::Right, Path::Air, 2000, 45, true, false);
    expect(marks[2], Ear::Right, Path::Bone, 2000, 70, false, true);
    // The noise level, transducer and ear live on the stored point, not on the chart mark, so the
    // masking is read from the audiogram itself.
    const AudiogramPoint& masked = Panel().Audiogram().Points()[1];
    EXPECT_EQ(masked.Masking, (NoiseMasking{60, Expected::Transducer::Earphone, Ear::Left}));
    const auto* table = Find<MaskingTable>("AudiogramMaskingTable");
    // Row 0 is right air. The grid columns are 250, 500, 1000, 2000 Hz and onward, so 2000 Hz is
    // column 3.
    EXPECT_EQ(table->Cell(0, 3), "60") << "right air, 2000 Hz";
    EXPECT_EQ(table->accessibleDescription(), "Right air at 2000 Hz: 60 dB");
    // The buttons' tooltips advertise their keyboard shortcuts.
    EXPECT_TRUE(Find<QAbstractButton>("cmdAudiogramStore")->toolTip().contains("Ctrl+T"));
    EXPECT_TRUE(
        Find<QAbstractButton>("cmdAudiogramNoResponse")->toolTip().contains("Ctrl+Shift+T"));
}

// 750 and 1500 Hz lie off the dial's grid; a masked point there gets a column of its own.
TEST_F(AudiogramPanelTest, TheMaskingTableGivesAHalfOctaveOffTheGridAColumn) {
    // A right-earphone point at 750 Hz, masked with 40 dB on the left, placed straight into the
    // panel through Replace rather than through the dial.
    AudiogramPoint point{Ear::Right, Expected::Transducer::Earphone, 750, 55, true,
                         NoiseMasking{40, Expected::Transducer::Earphone, Ear::Left}};
    Panel().Replace(TraineeAudiogram({point}));
    const auto* table = Find<MaskingTable>("AudiogramMaskingTable");
    const std::vector<std::int16_t>& columns = table->Frequencies();
    // The eight grid frequencies plus 750 Hz make nine columns. 750 sorts between 500 and 1000, so
    // it becomes column 2.
    ASSERT_EQ(columns.size(), 9u);
    EXPECT_EQ(columns[2], 750);
    EXPECT_EQ(table->Cell(0, 2), "40") << "right air, 750 Hz";
    EXPECT_LE(table->minimumSizeHint().width(), table->width()) << "the dock gives it room";
    // An empty audiogram drops the extra column, leaving the eight grid frequencies.
    Panel().Replace(TraineeAudiogram());
    EXPECT_EQ(table->Frequencies().size(), 8u);
}

TEST_F(AudiogramPanelTest, AClickSelectsAPointDeleteRemovesItAndTheUndoKeysBringItBackAndAgain) {
    StoreThreePoints();
    const AudiogramPoint first = Panel().Audiogram().Points()[0];
    auto* overlay = Find("AudiogramCheckOverlay");
    // SymbolCentre gives the point where the chart drew this point's symbol. The click goes to the
    // overlay on top of the chart, which maps it back to a point.
    const QPoint at = Panel().Chart().SymbolCentre(TraineeMark(first)).toPoint();
    QTest::mouseClick(overlay, Qt::LeftButton, {}, at);
    EXPECT_EQ(Panel().Selected(), PlaceOf(first));
    EXPECT_TRUE(Find<QLabel>("AudiogramSummary")->text().contains("Left earphone 1000 Hz 20 dB"));

    // Delete removes the selected point and also clears the selection.
    QTest::keyClick(&window, Qt::Key_Delete);
    EXPECT_EQ(Panel().Audiogram().Points().size(), 2u);
    EXPECT_FALSE(Panel().Selected());
    // Ctrl+Z restores the point, and Ctrl+Shift+Z redoes the deletion. The chart's marks follow
    // the audiogram each time.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Panel().Audiogram().Points().size(), 3u);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Panel().Audiogram().Points().size(), 2u);
    EXPECT_EQ(Panel().Chart().Marks().size(), 2u);

    // A click at a corner of the overlay, far from any symbol, clears the selection instead of
    // keeping the old one.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(2, 2)); // nothing there
    EXPECT_FALSE(Panel().Selected());
}

TEST_F(AudiogramPanelTest, CheckMarksThePointsAndSummarisesEachEar) {
    StoreThreePoints();
    Click("cmdAudiogramCheck");
    ASSERT_TRUE(Panel().LastCheck());
    const AudiogramCheck::Result& check = *Panel().LastCheck();
    // ValuesShown is true unless the patient is protected and not unlocked; see the
    // protected-patient test below.
    EXPECT_TRUE(check.ValuesShown) << "the default patient is not protected";
    // The default patient's left ear answers from 15 dB: 20 dB is within 5 dB.
    EXPECT_EQ(check.Points[0].Grade, AudiogramCheck::Mark::Correct);
    const QString summary = Find<QLabel>("AudiogramSummary")->text();
    EXPECT_TRUE(summary.contains("Left: 1 correct")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("Right:")) << summary.toStdString();

    // Storing again, even with the dial unchanged, counts as a change and discards the last check.
    Click("cmdAudiogramStore"); // a change makes the check stale
    EXPECT_FALSE(Panel().LastCheck());
}

// A no response belongs at the audiometer's maximum: one stored at -10 dB, where the default
// patient's left ear answers from 15 dB, is wrong, and the panel says why.
TEST_F(AudiogramPanelTest, ANoResponseAtMinusTenIsWrongAndTheCheckSaysWhy) {
    // Eight 5 dB steps down from the starting 30 dB give the -10 dB of the stored no-response: 30
    // - 8*5 = -10.
    Spin("UpDown1", "down", 8);
    PresentSignal();
    Click("cmdAudiogramNoResponse");
    Click("cmdAudiogramCheck");
    ASSERT_TRUE(Panel().LastCheck());
    EXPECT_EQ(Panel().LastCheck()->Points.at(0).Grade, AudiogramCheck::Mark::Wrong);
    const QString summary = Find<QLabel>("AudiogramSummary")->text();
    // The summary begins with the just-stored point as the selection: its grade, the ear's real
    // answer, and which answer it was graded against.
    EXPECT_TRUE(summary.startsWith("Selected: Left earphone 1000 Hz -10 dB: wrong: the ear "
                                   "answers at 15 dB. Graded against the unmasked answer, 15 dB\n"))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("Left: 0 correct, 0 close, 1 wrong")) << summary.toStdString();
}

TEST_F(AudiogramPanelTest, APatientWhoseLevelsOverflowIsReportedAndLeavesNoCheck) {
    PresentSignal();
    Click("cmdAudiogramStore");
    // The patient's value is set to the lowest 16-bit number, so the check's level arithmetic
    // overflows.
    window.Model().CurrentPatient().SetLabsThreshSignal(2, -32768);
    // The stop message is expected before the click that raises it. The failing check is undone,
    // which leaves LastCheck empty.
    ui.Expect({.Text = "The last action could not be completed and was undone: 16-bit level "
                       "overflow",
               .Style = Ui::StyleStopOk});
    Click("cmdAudiogramCheck");
    EXPECT_FALSE(Panel().LastCheck());
    // No pending expectations means the message was in fact shown.
    EXPECT_EQ(ui.Pending(), 0u);
}

TEST_F(AudiogramPanelTest, AProtectedPatientNotUnlockedShowsOnlyTheMarks) {
    // The test's patient editor replaces the dialog: triggering Edit Patients runs this function
    // on the current patient and makes it protected.
    services.PatientEditor = [](Patient& Current) {
        Current.SetPatientName("Exam patient");
        Current.SetProtected(true);
    };
    Find<QAction>("mnuEditPatients")->trigger();
    PresentSignal();
    Click("cmdAudiogramStore");
    Click("cmdAudiogramCheck");
    ASSERT_TRUE(Panel().LastCheck());
    EXPECT_FALSE(Panel().LastCheck()->ValuesShown);
    // The check still grades the point, but it carries no values for a protected patient that is
    // not unlocked.
    EXPECT_FALSE(Panel().LastCheck()->Points[0].Values);
    EXPECT_TRUE(Find<QLabel>("AudiogramSummary")->text().contains("only the marks"));
}

TEST_F(AudiogramPanelTest, ANewPatientAsksWhetherToClearThePointsAndNeverLosesThemSilently) {
    StoreThreePoints();
    services.PatientEditor = [](Patient& Current) { Current.SetPatientName("Second patient"); };
    const std::string question =
        "The audiogram holds 3 points found on the patient before. Clear it for \"Second "
        "patient\"?\n\nYes clears the audiogram (Undo brings the points back); No keeps the "
        "points.";
    // DefaultButton2 makes No the default, so simply confirming the question keeps the points. The
    // scripted answer here is No, and the three points remain.
    ui.Expect({.Text = question,
               .Style = Ui::StyleQuestionYesNo | Ui::DefaultButton2,
               .Answer = Ui::ButtonNo});
    Find<QAction>("mnuEditPatients")->trigger();
    EXPECT_EQ(Panel().Audiogram().Points().size(), 3u);

    // The second change is answered Yes, which empties the audiogram. The panel's own undo button
    // then brings all three points back.
    ui.Expect({.Text = question, .Answer = Ui::ButtonYes});
    Find<QAction>("mnuEditPatients")->trigger();
    EXPECT_TRUE(Panel().Audiogram().Empty());
    Click("cmdAudiogramUndo");
    EXPECT_EQ(Panel().Audiogram().Points().size(), 3u);
    EXPECT_EQ(ui.Pending(), 0u);
}

TEST_F(AudiogramPanelTest, AnEmptyAudiogramChangesPatientWithoutAQuestion) {
    // With no points to lose, the patient changes without any message; ui.Shown() stays empty.
    services.PatientEditor = [](Patient& Current) { Current.SetPatientName("Second patient"); };
    Find<QAction>("mnuEditPatients")->trigger();
    EXPECT_TRUE(ui.Shown().empty());
}

TEST_F(AudiogramPanelTest, ThePdfShowsThePatientAndTheTableOfPoints) {
    StoreThreePoints();
    Click("cmdAudiogramCheck");
    const TempDirectory directory;
    const QString file = QString::fromStdString(directory.File("report.pdf"));
    ASSERT_NO_THROW(AudiogramExport::WritePdf(Panel().Report(), file));
    // When the snapshot directory variable is set, the PDF is also kept there for inspection;
    // otherwise it is removed with the temporary directory.
    if (const QString keep = qEnvironmentVariable("ORVIK_SNAPSHOT_DIR"); !keep.isEmpty()) {
        QFile::copy(file, QDir(keep).filePath("audiogram-report.pdf"));
    }
    QProcess pdftotext;
    // The -layout option keeps the table's columns in place, so one row reads as words separated
    // by spaces, which the regular expressions below match. Each tool run gets 20 seconds.
    pdftotext.start("pdftotext", {"-layout", file, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Patient: Default patient")) << text.toStdString();
    EXPECT_TRUE(text.contains("Masking dB HL")) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("right +earphone +2000 +45 +yes +60 +earphone "
                                                 "+left")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("right +bone +2000 +70 +no")));
    EXPECT_TRUE(text.contains("Left: 1 correct")) << "the check summary";
    QProcess pages;
    pages.start("pdfinfo", {file});
    ASSERT_TRUE(pages.waitForFinished(20000));
    // The \b stops counts such as 10 or 12 from passing as one page.
    EXPECT_TRUE(QString::fromUtf8(pages.readAllStandardOutput())
                    .contains(QRegularExpression("Pages: +1\\b")));
}

// A word of a PDF page and its box, in points, as pdftotext finds them.
struct PdfWord {
    QString Text;
    QRectF Box;
};

// Runs pdftotext with -bbox on the single page Page (-f and -l both set to it) and parses each
// word element into its text and box. EXPECT is used rather than ASSERT because the function
// returns a value. If the tool fails, the result is empty and the callers' ASSERTs fail. Word text
// is kept exactly as it appears in the output.
std::vector<PdfWord> WordsOfPage(const QString& File, int Page) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", "-f", QString::number(Page), "-l",
                                  QString::number(Page), File, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(20000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QRegularExpression word("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                  "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    std::vector<PdfWord> words;
    for (const auto& match : word.globalMatch(html)) {
        const QPointF from(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF to(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({match.captured(5), QRectF(from, to)});
    }
    return words;
}

// Returns the first word whose text matches exactly, or null when there is none.
const PdfWord* FindWord(const std::vector<PdfWord>& Words, const QString& Text) {
    const auto found = std::find_if(Words.begin(), Words.end(),
                                    [&](const PdfWord& Word) { return Word.Text == Text; });
    return found == Words.end() ? nullptr : &*found;
}

// A full audiogram of both ears: the chart still takes the page's width with its numbers as
// large as the table's, and the table goes on on the next page, its columns apart.
TEST(AudiogramExportPdf, TheChartTakesThePagesWidthAndALongTableGoesOn) {
    // A report with a heading and a time, and its three other members empty; the points are added
    // below.
    AudiogramReport report{"Full Audiogram", QDateTime(QDate(2026, 3, 1), QTime(9, 30)), {}, {}, {}};
    // 2 ears × 2 transducers × 8 frequencies make 32 points. Their levels run 10 to 45 dB, and
    // each is masked with 60 dB of insert noise on the other ear: enough rows to spill the table
    // onto a second page.
    for (const Ear ear : BothEars) {
        for (const auto transducer : {Expected::Transducer::Earphone, Expected::Transducer::Bone}) {
            for (std::int16_t index = 0; index < 8; ++index) {
                report.Audiogram.Store({.Ear = ear,
                                        .Transducer = transducer,
                                        .Frequency = modSim::IndexToFrequency(index),
                                        .Level = static_cast<std::int16_t>(10 + 5 * index),
                                        .Responded = true,
                                        .Masking = NoiseMasking{60, Expected::Transducer::Insert,
                                                                OtherEar(ear)}});
            }
        }
    }
    const TempDirectory directory;
    const QString file = QString::fromStdString(directory.File("full.pdf"));
    ASSERT_NO_THROW(AudiogramExport::WritePdf(report, file));
    const std::vector<PdfWord> first = WordsOfPage(file, 1);
    const PdfWord* low = FindWord(first, "250");
    const PdfWord* high = FindWord(first, "8k");
    const PdfWord* level = FindWord(first, "120");
    ASSERT_TRUE(low && high && level);
    // An A4 page is 595 points wide, the unit of pdftotext's boxes.
    constexpr double A4Width = 595;
    // The span from the left edge of "250" to the right edge of "8k" must cover more than half the
    // page width.
    EXPECT_GT(high->Box.right() - low->Box.left(), A4Width * 0.5) << "the chart across the page";
    // An 8-point number is taken to need a box at least 1.1 times that height, 8.8 points.
    EXPECT_GE(level->Box.height(), 8 * 1.1) << "axis numbers of 8 points at least";

    const std::vector<PdfWord> second = WordsOfPage(file, 2);
    EXPECT_NE(FindWord(second, "Transducer"), nullptr) << "the captions again over the rest";
    // "via" and "ear" come from adjacent captions of the masking columns. The right edge of the
    // first must lie more than 10 points left of the second.
    const PdfWord* masking = FindWord(second, "via");
    const PdfWord* ear = FindWord(second, "ear");
    ASSERT_TRUE(masking && ear);
    EXPECT_LT(masking->Box.right(), ear->Box.left() - 10) << "columns apart";
}

TEST_F(AudiogramPanelTest, ThePictureHasItsSizeAndTheTableItsRows) {
    StoreThreePoints();
    const TempDirectory directory;
    const QString png = QString::fromStdString(directory.File("audiogram.png"));
    ASSERT_NO_THROW(AudiogramExport::WritePng(Panel().Report(), png));
    const QImage image(png);
    EXPECT_EQ(image.width(), AudiogramExport::PictureWidth);
    // The chart alone would be PictureWidth * ChartAspect tall. The heading and the masking table
    // make the picture taller.
    EXPECT_GT(image.height(), AudiogramExport::PictureWidth * AudiogramExport::ChartAspect)
        << "the heading and the masking table besides the chart";
    // A pixel near the bottom-left corner checks the background.
    EXPECT_EQ(image.pixelColor(2, image.height() - 2), QColor(Qt::white)) << "on white";
    if (const QString keep = qEnvironmentVariable("ORVIK_SNAPSHOT_DIR"); !keep.isEmpty()) {
        image.save(QDir(keep).filePath("audiogram-export.png"));
    }

    const QString csv = QString::fromStdString(directory.File("audiogram.csv"));
    ASSERT_NO_THROW(AudiogramExport::WriteCsv(Panel().Report(), csv));
    QFile table(csv);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    // The exported CSV file must equal, byte for byte, what AudiogramCsv writes for the same
    // audiogram.
    EXPECT_EQ(table.readAll().toStdString(), AudiogramCsv::Write(Panel().Audiogram()));
    // A folder that is not there: the reason names the file, and nothing is left behind.
    const std::string nowhere = directory.File("none/x.csv");
    try {
        AudiogramExport::WriteCsv(Panel().Report(), nowhere.c_str());
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& Error) {
        // rfind(..., 0) == 0 is a starts-with test: the message begins with the file name and its
        // reason.
        EXPECT_EQ(std::string(Error.what()).rfind("The file " + nowhere + " cannot be written: ", 0),
                  0u)
            << Error.what();
    }
}

TEST_F(AudiogramPanelTest, ViewAudiogramHidesThePanelAndTheNextStartRemembersIt) {
    auto* dock = Find<AudiogramDock>("AudiogramDock");
    EXPECT_TRUE(dock->isVisible()) << "shown by default";
    QStringList menus;
    for (const QAction* menu : window.menuBar()->actions()) {
        menus << menu->text();
    }
    // The View menu exists exactly once, so the audiogram entry joins it rather than adding a
    // second one.
    EXPECT_EQ(menus.count("&View"), 1) << menus.join(' ').toStdString();
    auto* shown = Find<QAction>("mnuViewAudiogram");
    shown->trigger();
    EXPECT_FALSE(dock->isVisible());
    {
        MainWindow second(services);
        second.show();
        EXPECT_FALSE(second.findChild<AudiogramDock*>("AudiogramDock")->isVisible());
    }
    shown->trigger();
    EXPECT_TRUE(dock->isVisible());
    MainWindow third(services);
    third.show();
    EXPECT_TRUE(third.findChild<AudiogramDock*>("AudiogramDock")->isVisible());
}

// Every kind of symbol on both ears: air and bone, masked and not, no responses; a check on top.
TEST_F(AudiogramPanelTest, AFullAudiogramOfBothEarsFitsThePanel) {
    using Expected::Transducer;
    // Builds a point; a noise level makes it masked through the earphone on the other ear.
    const auto store = [&](::Ear Ear, Transducer Kind, std::int16_t Frequency,
                           std::int16_t Level, bool Responded, std::optional<std::int16_t> Noise) {
        std::optional<NoiseMasking> masking;
        if (Noise) {
            masking = NoiseMasking{*Noise, Transducer::Earphone, OtherEar(Ear)};
        }
        return AudiogramPoint{Ear, Kind, Frequency, Level, Responded, masking};
    };
    std::vector<AudiogramPoint> points;
    // Left air from 10 to 45 dB. Right air is 25 dB worse, from 35 to 70 dB, with no response at
    // 8000 Hz (i = 7) and 60 dB masking from 2000 Hz on (i >= 3).
    const std::int16_t air[] = {250, 500, 1000, 2000, 3000, 4000, 6000, 8000};
    for (std::size_t i = 0; i < std::size(air); ++i) {
        const auto level = static_cast<std::int16_t>(10 + 5 * i);
        points.push_back(store(Ear::Left, Transducer::Earphone, air[i], level, true, std::nullopt));
        points.push_back(store(Ear::Right, Transducer::Earphone, air[i],
                               static_cast<std::int16_t>(level + 25), i != 7,
                               i >= 3 ? std::optional<std::int16_t>(60) : std::nullopt));
    }
    // Left bone from 5 to 25 dB, masked with 40 dB at 1000 and 3000 Hz (odd i). Right bone is 10
    // dB worse, from 15 to 35 dB, with no response at 4000 Hz and 50 dB masking from 2000 Hz on.
    // That makes 26 points in all.
    const std::int16_t bone[] = {500, 1000, 2000, 3000, 4000};
    for (std::size_t i = 0; i < std::size(bone); ++i) {
        const auto level = static_cast<std::int16_t>(5 + 5 * i);
        points.push_back(store(Ear::Left, Transducer::Bone, bone[i], level, true,
                               i % 2 ? std::optional<std::int16_t>(40) : std::nullopt));
        points.push_back(store(Ear::Right, Transducer::Bone, bone[i], static_cast<std::int16_t>(level + 10),
                               i != 4, i >= 2 ? std::optional<std::int16_t>(50) : std::nullopt));
    }
    AudiogramPanel& panel = Panel();
    for (const AudiogramPoint& point : points) {
        // The dial is driven through the model rather than the widgets, step by step, until
        // channel 1 shows the point's ear, transducer, frequency and level.
        window.Model().optCh1EarClick(Index(point.Ear)); // the panel stores what channel 1 shows
        window.Model().optCh1TransducerClick(static_cast<std::int16_t>(point.Transducer));
        while (window.Model().Snapshot().ToneFrequency != point.Frequency) {
            window.Model().UpDown3Click(SpinDirection::Up);
        }
        // The level is moved up, then down, until it equals the point's level. With 5 dB steps,
        // every level listed above is reached exactly.
        while (window.Model().Snapshot().Channel1.Level < point.Level) {
            window.Model().UpDown1Click(SpinDirection::Up);
        }
        while (window.Model().Snapshot().Channel1.Level > point.Level) {
            window.Model().UpDown1Click(SpinDirection::Down);
        }
        // A masked point is presented with continuous noise on channel 2 at the masking level and
        // ear, with the usual two queued draws. The noise is switched off again for the next
        // point.
        if (point.Masking) {
            window.Model().optCh2EarClick(Index(point.Masking->Ear));
            while (window.Model().Snapshot().Channel2.Level < point.Masking->Level) {
                window.Model().UpDown2Click(SpinDirection::Up);
            }
            while (window.Model().Snapshot().Channel2.Level > point.Masking->Level) {
                window.Model().UpDown2Click(SpinDirection::Down);
            }
            window.Model().chkCh2ContinuousClick(true);
            random.Queue(0.5f);
            random.Queue(0.5f);
            window.Model().cmdSignalPresentMouseDown();
            window.Model().cmdSignalPresentMouseUp();
            window.Model().chkCh2ContinuousClick(false);
        }
        point.Responded ? panel.StoreThreshold() : panel.StoreNoResponse();
    }
    // The audiogram stored through the dial must equal one built straight from the list, so every
    // point survived the trip.
    ASSERT_EQ(panel.Audiogram(), TraineeAudiogram(points));
    // points[3] is the right earphone at 500 Hz, level 15 + 25 = 40 dB, unmasked.
    panel.Select(PlaceOf(points[3]));
    panel.Check();
    // Pending layout and paint events are processed before sizes are measured.
    QApplication::processEvents();

    // No visible button is narrower than its minimum size hint, so none of them is cut off.
    for (QWidget* widget : panel.findChildren<QWidget*>()) {
        if (widget->isVisible() && qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width());
        }
    }
    // The plot area lies inside the chart, and every symbol's centre lies inside the plot area.
    const QRectF plot = panel.Chart().PlotArea();
    EXPECT_TRUE(QRectF(panel.Chart().rect()).contains(plot));
    for (const AudiogramMark& mark : panel.Chart().Marks()) {
        EXPECT_TRUE(plot.contains(panel.Chart().SymbolCentre(mark)));
    }
    if (const QString directory = qEnvironmentVariable("ORVIK_SNAPSHOT_DIR");
        !directory.isEmpty()) {
        // The snapshots are named by QT_SCALE_FACTOR, taken as 1 when it is unset, so runs at
        // different scales do not overwrite each other.
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
        panel.grab().save(QDir(directory).filePath(QString("audiogram-panel-%1.png").arg(scale)));
        window.grab().save(QDir(directory).filePath(QString("audiogram-window-%1.png").arg(scale)));
        AudiogramExport::Picture(panel.Report())
            .save(QDir(directory).filePath(QString("audiogram-picture-%1.png").arg(scale)));
    }
}

} // namespace
