// The editor's Preview tab: shown only with the parameters, drawn from the boxes as they stand,
// greyed with the reason when a box holds no valid value.
#include "analysis/Expected.h"
#include "app/charts/AudiogramChart.h"
#include "app/charts/MaskingFunctionPlot.h"
#include "app/editor/PatientEditorDialog.h"
#include "app/editor/PreviewPage.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using Expected::Transducer;

constexpr int PreviewTab = 6; // after the six pages

void TypeInto(QLineEdit* Box, const QString& Text) {
    Box->setFocus();
    Box->selectAll();
    QTest::keyClicks(Box, Text);
}

// A database of two patients, the second protected by "SECRET".
std::string WriteTwoPatients(const std::string& Path) {
    Patient first;
    first.WriteFileIndex(Path);
    first.AddPatientToFile(Path);
    Patient second;
    second.SetPatientName("Protected One");
    second.SetProtected(true);
    second.SetCheckNumber("SECRET");
    second.AddPatientToFile(Path);
    return Path;
}

// An editor opened on that database.
class EditorPreviewTest : public ::testing::Test {
protected:
    EditorPreviewTest() { editor.show(); }

    QTabWidget* Tabs() { return editor.findChild<QTabWidget*>("SSTab1"); }
    PreviewPage* Page() { return editor.findChild<PreviewPage*>("PreviewPage"); }
    QLineEdit* Box(const char* Name) { return editor.findChild<QLineEdit*>(Name); }
    void ShowPreview() {
        Tabs()->setCurrentIndex(PreviewTab);
        QApplication::processEvents();
    }
    const Expected::TestPoint& Point(::Ear Ear, Transducer Kind, std::int16_t Frequency) {
        const Expected::TestPoint* point = Page()->Audiogram()->Find(Ear, Kind, Frequency);
        EXPECT_NE(point, nullptr);
        return *point;
    }

    ScriptedUserInterface ui;
    TempDirectory directory;
    std::string database = WriteTwoPatients(directory.File("patients.dat"));
    Patient current;
    PatientEditorDialog editor{current, database};
};

TEST_F(EditorPreviewTest, ShownOnlyWhileTheParametersAre) {
    ASSERT_EQ(Tabs()->count(), PreviewTab + 1);
    EXPECT_EQ(Tabs()->tabText(PreviewTab), "Preview");
    EXPECT_TRUE(Tabs()->isTabVisible(PreviewTab));

    auto* list = editor.findChild<QComboBox*>("PatientList");
    list->setCurrentIndex(1);
    emit list->activated(1);
    EXPECT_FALSE(Tabs()->isTabVisible(PreviewTab));

    TypeInto(editor.findChild<QLineEdit*>("PasswordText"), "secret");
    editor.findChild<QAbstractButton*>("cmdEnterPassword")->click();
    EXPECT_TRUE(Tabs()->isTabVisible(PreviewTab));
}

TEST_F(EditorPreviewTest, ShowsWhatTheBoxesDescribeAndLeavesTheModelOnItsPage) {
    Tabs()->setCurrentIndex(1);
    TypeInto(Box("txtLeftThreshold_2"), "40");
    ShowPreview();
    EXPECT_EQ(Tabs()->currentIndex(), PreviewTab);
    EXPECT_EQ(editor.Model().Controls().SSTab1.SelectedEntry, 1); // "Thresholds"
    ASSERT_TRUE(Page()->Audiogram().has_value());
    EXPECT_EQ(Point(Ear::Left, Transducer::Earphone, 1000).EarThreshold, 45);
    EXPECT_EQ(Point(Ear::Left, Transducer::Earphone, 500).EarThreshold, 15);
    // Elsewhere the default patient hears right bone tones on the left.
    EXPECT_FALSE(Point(Ear::Right, Transducer::Bone, 1000).MaskingNeeded);
    EXPECT_TRUE(Point(Ear::Right, Transducer::Bone, 2000).MaskingNeeded);
    auto* table = editor.findChild<QTableWidget*>("PreviewTable");
    EXPECT_EQ(table->item(9, 2)->text(), "45"); // left earphone, 1000 Hz
    EXPECT_EQ(table->item(6, 3)->text(), "35"); // right bone at 2000 Hz: ear threshold
    EXPECT_EQ(table->item(7, 3)->text(), "25 (L)");
    EXPECT_EQ(table->item(8, 3)->text(), "55"); // plateau width, central masking's step in it
    EXPECT_EQ(table->item(8, 2)->text(), "");
    // The left bone at 1000 Hz: across the head's 10 dB the right cochlea is as good as the left,
    // and together they answer 5 dB below either alone. The model counts that as the other ear's
    // answer; the rule book, with an air-bone gap of 5 dB, masks nothing, and it is the grade.
    constexpr int LeftBone = 15;
    emit table->cellClicked(LeftBone, 2);
    EXPECT_EQ(editor.findChild<QLabel*>("PreviewSummary")->text().toStdString(),
              "Ear threshold 45, unmasked 40. By the rule book: no masking needed. In the model "
              "the right ear answers the unmasked tone. Minimum masking 25 dB, over-masking "
              "100 dB, plateau 75 dB.");
    EXPECT_EQ(table->item(LeftBone, 2)->toolTip(), "") << "no masking by the rule book";

    Tabs()->setCurrentIndex(1);
    TypeInto(Box("txtLeftThreshold_2"), "50");
    ShowPreview();
    EXPECT_EQ(Point(Ear::Left, Transducer::Earphone, 1000).EarThreshold, 55);
}

TEST_F(EditorPreviewTest, GreysWithTheReasonWhileABoxHoldsNoValidValue) {
    Tabs()->setCurrentIndex(1);
    TypeInto(Box("txtLeftThreshold_2"), "130");
    ShowPreview();
    auto* problem = editor.findChild<QLabel*>("PreviewProblem");
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(
        problem->text().contains("Left threshold at 1000 Hz must be a number between -10 and 120"));
    EXPECT_FALSE(editor.findChild<AudiogramChart*>("AudiogramChart")->isEnabled());
    EXPECT_FALSE(editor.findChild<QTableWidget*>("PreviewTable")->isEnabled());
    // Out of date from the first, the table still names its rows, and the plot has room for its
    // axis titles.
    auto* table = editor.findChild<QTableWidget*>("PreviewTable");
    EXPECT_EQ(table->verticalHeaderItem(0)->text(), "Right earphone");
    EXPECT_TRUE(table->isRowHidden(1)) << "no unmasked answers to show";
    auto* plot = editor.findChild<MaskingFunctionPlot*>("MaskingFunctionPlot");
    EXPECT_GE(plot->height(),
              plot->fontMetrics().horizontalAdvance("Masked threshold (dB HL)"));

    Tabs()->setCurrentIndex(1);
    TypeInto(Box("txtLeftThreshold_2"), "12abc");
    ShowPreview();
    EXPECT_TRUE(problem->text().contains("\"12abc\" is not a number"));

    Tabs()->setCurrentIndex(1);
    TypeInto(Box("txtLeftThreshold_2"), "20");
    ShowPreview();
    EXPECT_FALSE(problem->isVisible());

    EXPECT_TRUE(editor.findChild<AudiogramChart*>("AudiogramChart")->isEnabled());
    EXPECT_EQ(Point(Ear::Left, Transducer::Earphone, 1000).EarThreshold, 25);
}

TEST_F(EditorPreviewTest, ATableCellChoosesTheMaskingFunction) {
    ShowPreview();
    auto* table = editor.findChild<QTableWidget*>("PreviewTable");
    // The rule book masks nothing on the new patient, whose right bone shows an air-bone gap of
    // 10 dB: the plot opens where the choices stand.
    EXPECT_EQ(editor.findChild<QComboBox*>("PreviewEar")->currentText(), "Right");
    EXPECT_EQ(editor.findChild<QComboBox*>("PreviewTransducer")->currentText(), "Earphone");
    EXPECT_EQ(editor.findChild<QComboBox*>("PreviewFrequency")->currentText(), "1000");
    emit table->cellClicked(9, 7); // left earphone, 8000 Hz
    EXPECT_EQ(editor.findChild<QComboBox*>("PreviewEar")->currentText(), "Left");
    EXPECT_EQ(editor.findChild<QComboBox*>("PreviewTransducer")->currentText(), "Earphone");
    EXPECT_EQ(editor.findChild<QComboBox*>("PreviewFrequency")->currentText(), "8000");
    EXPECT_TRUE(editor.findChild<QLabel*>("PreviewSummary")->text().contains(
        "By the rule book: no masking needed."));
}

// The table is made when the page is first shown; it takes its place in the focus chain.
TEST_F(EditorPreviewTest, TabRunsThroughTheTableAndTheChoicesThenOkAndCancel) {
    ShowPreview();
    QStringList order;
    // From the tab bar round to the tab widget, which hands the focus to the tab bar.
    for (QWidget* widget = Tabs()->tabBar()->nextInFocusChain(); widget != Tabs();
         widget = widget->nextInFocusChain()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
            order << widget->objectName();
        }
    }
    EXPECT_EQ(order, QStringList({"PreviewTable", "PreviewAirTransducer", "PreviewEar",
                                  "PreviewTransducer", "PreviewFrequency", "cmdOK", "cmdCancel"}));
}

// Runs with the other layout tests at every scale: the painted charts get the room they ask for
// at the editor's default size, and their grids lie inside them.
TEST(Layout, PreviewGivesItsChartsTheirRoom) {
    ScriptedUserInterface ui;
    TempDirectory directory;
    Patient current;
    PatientEditorDialog editor(current, WriteTwoPatients(directory.File("patients.dat")));
    editor.show();
    editor.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(PreviewTab);
    QApplication::processEvents();
    auto* chart = editor.findChild<AudiogramChart*>("AudiogramChart");
    auto* plot = editor.findChild<MaskingFunctionPlot*>("MaskingFunctionPlot");
    for (QWidget* widget : {static_cast<QWidget*>(chart), static_cast<QWidget*>(plot)}) {
        EXPECT_GE(widget->width(), widget->minimumSizeHint().width())
            << widget->objectName().toStdString();
        EXPECT_GE(widget->height(), widget->minimumSizeHint().height())
            << widget->objectName().toStdString();
    }
    EXPECT_TRUE(QRectF(chart->rect()).contains(chart->PlotArea()));
    EXPECT_TRUE(QRectF(plot->rect()).contains(plot->PlotArea()));
}

// A right sensorineural loss of 60 dB, its bone threshold at 250 Hz masked: central masking
// raises the masked threshold by one step, and the table and the plot both count that step in
// the plateau, which ends where the crossed noise raises it further.
TEST_F(EditorPreviewTest, ThePlateauOfTheTableIsThePlateauOfThePlot) {
    Tabs()->setCurrentIndex(1);
    for (int column = 0; column < 8; ++column) {
        TypeInto(Box(QString("txtRightThreshold_%1").arg(column).toUtf8().constData()), "60");
    }
    ShowPreview();
    auto* table = editor.findChild<QTableWidget*>("PreviewTable");
    constexpr int RightBonePlateau = 8;
    EXPECT_EQ(table->item(RightBonePlateau, 0)->text(), "25");
    const QRect cell = table->visualItemRect(table->item(RightBonePlateau, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(editor.findChild<QLabel*>("PreviewSummary")->text().toStdString(),
              "Ear threshold 65, unmasked 25. By the rule book: masking needed. In the model the "
              "left ear answers the unmasked tone. Minimum masking 55 dB, over-masking 80 dB, "
              "plateau 25 dB.");
    EXPECT_EQ(table->item(RightBonePlateau, 0)->toolTip(), "Masking needed, by the rule book");

    const Expected::TestPoint& bone = Point(Ear::Right, Transducer::Bone, 250);
    ASSERT_TRUE(bone.Masking && bone.Masking->MinimumMasking && bone.Masking->OverMasking);
    const auto within = [&](const Expected::MaskingPoint& Point) {
        return Point.Masked.Level && *Point.Masked.Level <= *bone.EarThreshold + 5;
    };
    for (const Expected::MaskingPoint& point : bone.Masking->Points) {
        if (point.NoiseLevel >= *bone.Masking->MinimumMasking &&
            point.NoiseLevel < *bone.Masking->OverMasking) {
            EXPECT_TRUE(within(point)) << "flat on the plot at " << point.NoiseLevel;
        } else if (point.NoiseLevel == *bone.Masking->OverMasking) {
            EXPECT_FALSE(within(point)) << "rising on the plot at " << point.NoiseLevel;
        }
    }
}

} // namespace
