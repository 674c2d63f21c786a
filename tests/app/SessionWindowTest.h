#pragma once

// The console's window with a database that holds a protected exam patient, and the steps a
// session test takes on it with real widget events.
#include "TestConsoleServices.h"
#include "WindowLookup.h"
#include "app/ModalDialogs.h"
#include "app/shell/MainWindow.h"
#include "support/ScriptedUserInterface.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

// Keeps a picture of Widget when the tests are asked to, named with the scale it was drawn at.
inline void SaveSnapshot(QWidget& Widget, const QString& Name) {
    if (const QString directory = qEnvironmentVariable("ORVIK_SNAPSHOT_DIR");
        !directory.isEmpty()) {
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
        Widget.grab().save(QDir(directory).filePath(QString("%1-%2.png").arg(Name, scale)));
    }
}

inline constexpr char ExamPatientName[] = "Exam Patient";

class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        Patient examinee;
        examinee.SetPatientName(ExamPatientName);
        examinee.SetCheckNumber("TUTOR");
        examinee.SetProtected(true);
        examinee.SetShowStatus(true);
        examinee.AddPatientToFile(services.DatabaseFile());
        ShowActive(window);
    }

    template <typename Widget = QWidget> Widget* Find(const QString& Name) {
        return FindNamed<Widget>(window, Name);
    }
    void Trigger(const char* Action) { Find<QAction>(Action)->trigger(); }
    void Click(const char* Button) {
        QTest::mouseClick(Find<QAbstractButton>(Button), Qt::LeftButton);
    }
    void PresentSignal() {
        auto* present = Find<QAbstractButton>("cmdSignalPresent");
        QTest::mousePress(present, Qt::LeftButton);
        services.Advance(1.5);
        QTest::mouseRelease(present, Qt::LeftButton);
        services.Advance(1.2);
    }
    void Spin(const char* Direction, int Times = 1) {
        for (int i = 0; i < Times; ++i) {
            QTest::mouseClick(Find("UpDown1")->findChild<QAbstractButton*>(Direction),
                              Qt::LeftButton);
        }
    }
    // Answers the next file dialog with Path, after checking the name it proposes.
    void ChooseFileNext(const QString& Path, const QString& Proposed = {}) {
        OnNextModalDialog([=](QDialog& Dialog) {
            auto& files = dynamic_cast<QFileDialog&>(Dialog);
            if (!Proposed.isEmpty()) {
                ASSERT_FALSE(files.selectedFiles().isEmpty());
                EXPECT_EQ(QFileInfo(files.selectedFiles().front()).fileName(), Proposed);
            }
            files.selectFile(Path);
            static_cast<QDialog&>(files).accept();
        });
    }

    // Answers the next exam dialog: Trainee sits the exam patient under Code.
    void ChooseExamNext(const QString& Code, const QString& Trainee = "Ana Trainee") {
        OnNextModalDialog([=](QDialog& Dialog) {
            auto* trainee = Dialog.findChild<QLineEdit*>("ExamTraineeText");
            trainee->selectAll();
            QTest::keyClicks(trainee, Trainee);
            auto* list = Dialog.findChild<QListWidget*>("ExamPatientList");
            const auto found = list->findItems("Exam Patient (protected)", Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            list->setCurrentItem(found.front());
            QTest::keyClicks(Dialog.findChild<QLineEdit*>("ExamCodeText"), Code);
            QTest::mouseClick(Dialog.findChild<QAbstractButton*>("ExamOk"), Qt::LeftButton);
        });
    }

    ScriptedUserInterface ui;
    TestConsoleServices services;
    MainWindow window{services};
    TempDirectory handIns;
};
