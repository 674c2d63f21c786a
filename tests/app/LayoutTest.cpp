// The windows at their default size must show every control whole. The same tests run at
// several scale factors (QT_SCALE_FACTOR); with ORVIK_SNAPSHOT_DIR set they also save pictures
// of what they checked, to be looked at.
#include "TestConsoleServices.h"
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "app/NewPatientDialog.h"
#include "app/PatientEditorDialog.h"
#include "support/ScriptedUserInterface.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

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
    SaveSnapshot(window, "console-simple");

    window.findChild<QAction*>("mnuOptionsAdvanced")->trigger();
    QApplication::processEvents();
    ExpectNothingClipped(window);
    ExpectDialFits(*window.findChild<QLabel*>("lblNoiseFrequency"), "12000");
    SaveSnapshot(window, "console-advanced");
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
