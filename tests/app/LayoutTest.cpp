// The windows at their default size must show every control whole. The same tests run at
// several scale factors (QT_SCALE_FACTOR); with ORVIK_SNAPSHOT_DIR set they also save pictures
// of what they checked, to be looked at.
#include "TestConsoleServices.h"
#include "app/shell/AboutDialog.h"
#include "app/shell/MainWindow.h"
#include "app/editor/NewPatientDialog.h"
#include "app/editor/PatientEditorDialog.h"
#include "support/ScriptedUserInterface.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QDir>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void SaveSnapshot(QWidget& Window, const QString& Name) {
    const QString directory = qEnvironmentVariable("ORVIK_SNAPSHOT_DIR");
    if (directory.isEmpty()) {
        return;
    }
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    Window.grab().save(QDir(directory).filePath(QString("%1-%2.png").arg(Name, scale)));
}

// Every visible label and button is at least as large as it needs to show its text whole.
// A dock's float and close buttons are Qt's own, drawn by the style at the size it gives them.
void ExpectNothingClipped(QWidget& Window) {
    for (QWidget* widget : Window.findChildren<QWidget*>()) {
        if (!widget->isVisible() ||
            (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget)) ||
            widget->objectName().startsWith("qt_dockwidget_")) {
            continue;
        }
        const QSize needed = widget->minimumSizeHint();
        EXPECT_GE(widget->width(), needed.width()) << widget->objectName().toStdString();
        EXPECT_GE(widget->height(), needed.height()) << widget->objectName().toStdString();
    }
}

// Widest values a dial shows, which must fit inside its frame.
void ExpectDialFits(QLabel& Dial, const QString& Widest) {
    EXPECT_LE(Dial.fontMetrics().horizontalAdvance(Widest), Dial.contentsRect().width())
        << Dial.objectName().toStdString();
}

// A dial's digits share one width, so that its value does not shift as it steps.
void ExpectTabularDigits(const QLabel& Dial) {
    const QFontMetricsF metrics(Dial.font());
    for (char digit = '1'; digit <= '9'; ++digit) {
        EXPECT_EQ(metrics.horizontalAdvance(QChar(digit)), metrics.horizontalAdvance(QChar('0')))
            << Dial.objectName().toStdString() << ", digit " << digit;
    }
}

TEST(Layout, ConsoleShowsEveryControlWholeInBothLayouts) {
    ScriptedUserInterface ui;
    TestConsoleServices services;
    MainWindow window(services);
    window.show();
    QApplication::processEvents();
    ExpectNothingClipped(window);
    ExpectDialFits(*window.findChild<QLabel*>("lblTone1Frequency"), "12000");
    ExpectDialFits(*window.findChild<QLabel*>("SignalLevelLabel"), "-10");
    ExpectDialFits(*window.findChild<QLabel*>("SignalLevelLabel"), "120");
    ExpectTabularDigits(*window.findChild<QLabel*>("SignalLevelLabel"));
    SaveSnapshot(window, "console-simple");

    window.findChild<QAction*>("mnuOptionsAdvanced")->trigger();
    QApplication::processEvents();
    ExpectNothingClipped(window);
    ExpectDialFits(*window.findChild<QLabel*>("lblNoiseFrequency"), "12000");
    SaveSnapshot(window, "console-advanced");
}

// Showing the links of a channel 2 tone neither grows the window nor moves the Present buttons.
TEST(Layout, ConsoleKeepsItsSizeAndItsPresentButtonsWhenTheLinksShow) {
    ScriptedUserInterface ui;
    TestConsoleServices services;
    MainWindow window(services);
    window.show();
    QApplication::processEvents();
    const QSize size = window.size();
    const auto place = [&](const char* Name) {
        auto* button = window.findChild<QWidget*>(Name);
        return QRect(button->mapTo(&window, QPoint(0, 0)), button->size());
    };
    const QRect signal = place("cmdSignalPresent");
    const QRect masker = place("cmdMaskerPresent");

    window.findChild<QAbstractButton*>("optCh2Source_0")->click();
    QApplication::processEvents();
    ASSERT_TRUE(window.findChild<QWidget*>("chkCh1Ch2HLlink")->isVisible());
    ExpectNothingClipped(window);
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(place("cmdSignalPresent"), signal);
    EXPECT_EQ(place("cmdMaskerPresent"), masker);
    SaveSnapshot(window, "console-links");
}

TEST(Layout, PatientEditorShowsEveryPageWholeWithRoomForEveryValue) {
    ScriptedUserInterface ui;
    TempDirectory directory;
    const std::string database = directory.File("patients.dat");
    Patient patient;
    patient.WriteFileIndex(database);
    patient.AddPatientToFile(database);
    PatientEditorDialog editor(patient, database);
    editor.show();
    auto* pages = editor.findChild<QTabWidget*>("SSTab1");
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        ExpectNothingClipped(editor);
        SaveSnapshot(editor, QString("editor-%1").arg(page));
    }
    for (auto* box : editor.findChildren<QLineEdit*>(QRegularExpression("^txt.*_\\d$"))) {
        EXPECT_LE(box->fontMetrics().horizontalAdvance("-10.00"), box->contentsRect().width());
    }
}

// The parameter pages are built when first shown; building them never moves the editor's edges,
// neither when a page is shown nor in the sizes the window system is told.
TEST(Layout, PatientEditorKeepsItsSizeAsItsPagesAreBuilt) {
    ScriptedUserInterface ui;
    TempDirectory directory;
    const std::string database = directory.File("patients.dat");
    Patient patient;
    patient.WriteFileIndex(database);
    patient.AddPatientToFile(database);
    PatientEditorDialog editor(patient, database);
    editor.show();
    QApplication::processEvents();
    const QRegularExpression parameterBox("^txt.*_\\d$");
    ASSERT_TRUE(editor.findChildren<QLineEdit*>(parameterBox).isEmpty()) << "built at once";
    const QSize size = editor.size();
    const QSize hint = editor.sizeHint();
    const QSize minimum = editor.minimumSizeHint();
    auto* pages = editor.findChild<QTabWidget*>("SSTab1");
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        EXPECT_EQ(editor.size(), size) << pages->tabText(page).toStdString();
    }
    ASSERT_EQ(editor.findChildren<QLineEdit*>(parameterBox).size(), 240);
    EXPECT_EQ(editor.sizeHint(), hint);
    EXPECT_EQ(editor.minimumSizeHint(), minimum);
}

// A locked patient: the patient page keeps its controls together at the top, and each parameter
// page shows the locked notice instead of frames without boxes.
TEST(Layout, LockedPatientEditorIsLaidOutCleanly) {
    ScriptedUserInterface ui;
    TempDirectory directory;
    const std::string database = directory.File("patients.dat");
    Patient patient;
    patient.SetProtected(true);
    patient.SetCheckNumber("SECRET");
    patient.WriteFileIndex(database);
    patient.AddPatientToFile(database);
    PatientEditorDialog editor(patient, database);
    editor.show();
    ASSERT_FALSE(editor.Model().Editable());
    auto* pages = editor.findChild<QTabWidget*>("SSTab1");
    for (int page = 0; page < pages->count(); ++page) {
        if (!pages->isTabVisible(page)) {
            continue;
        }
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        ExpectNothingClipped(editor);
        SaveSnapshot(editor, QString("editor-locked-%1").arg(page));
        if (page == 0) {
            auto* selected = editor.findChild<QWidget*>("PatientList")->parentWidget();
            EXPECT_LE(selected->height(), selected->sizeHint().height() + 2)
                << "the frame does not stretch over the room the comments leave";
            continue;
        }
        const QList<QLabel*> labels = pages->currentWidget()->findChildren<QLabel*>();
        const bool noticeShown = std::any_of(labels.begin(), labels.end(), [](QLabel* Label) {
            return Label->isVisible() && Label->text().startsWith("Locked");
        });
        EXPECT_TRUE(noticeShown) << pages->tabText(page).toStdString();
        for (QLabel* label : labels) {
            EXPECT_FALSE(label->isVisible() && label->text() == "Frequency (Hz)")
                << pages->tabText(page).toStdString();
        }
    }
}

TEST(Layout, NewPatientDialogShowsEveryControlWhole) {
    for (const bool askPassword : {false, true}) {
        NewPatientDialog dialog(askPassword);
        dialog.show();
        QApplication::processEvents();
        ExpectNothingClipped(dialog);
        SaveSnapshot(dialog, askPassword ? "new-patient-password" : "new-patient");
    }
}

TEST(Layout, AboutBoxShowsEveryControlWhole) {
    AboutDialog about;
    about.show();
    QApplication::processEvents();
    ExpectNothingClipped(about);
    SaveSnapshot(about, "about");
}

} // namespace
