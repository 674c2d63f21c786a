// The patient editor's Exam set... dialog with real events: what keeps it from being saved, and
// the exam set it writes.
#include "app/classroom/ExamSetDialog.h"
#include "SessionWindowTest.h"
#include "classroom/ExamSetJson.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

namespace {

// The constructor writes a file index and then three patients, Anna, Bert and Carl, into
// class.dat, so the dialog lists exactly three patients in that order.
class ExamSetDialogTest : public SessionTest {
protected:
    ExamSetDialogTest() {
        EXPECT_EQ(Patient().WriteFileIndex(database), 0);
        for (const char* name : {"Anna", "Bert", "Carl"}) {
            Patient patient;
            patient.SetPatientName(name);
            EXPECT_EQ(patient.AddPatientToFile(database), 0);
        }
    }

    TempDirectory examFolder;
    // Members are built in the order they are declared, so examFolder must stay above this line
    // for File() to run on a folder that already exists.
    std::string database = examFolder.File("class.dat");
};

TEST_F(ExamSetDialogTest, WritesTheCheckedPatientsToTheFileChosen) {
    const QString written = QString::fromStdString(examFolder.File("week3.orvikexam"));
    ExamSetDialog dialog(database, &window);
    dialog.show();
    auto* save = dialog.findChild<QAbstractButton*>("ExamSetSave");
    auto* problem = dialog.findChild<QLabel*>("ExamSetProblem");
    // Only one problem is shown at a time. The title is reported first, then the code, and Save
    // stays disabled until both are filled.
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(problem->text(), "Give the exam set a title.");
    QTest::keyClicks(dialog.findChild<QLineEdit*>("ExamSetTitle"), "Week 3");
    EXPECT_EQ(problem->text(), "Enter a code.");
    QTest::keyClicks(dialog.findChild<QLineEdit*>("ExamSetCode"), "W3");
    EXPECT_TRUE(save->isEnabled());
    auto* minutes = dialog.findChild<QSpinBox*>("ExamSetMinutes");
    minutes->setFocus();
    // Each Up press on the focused spinner steps the value, and the set is expected to read back
    // with 45 minutes.
    for (int minute = 0; minute < 45; ++minute) {
        QTest::keyClick(minutes, Qt::Key_Up);
    }
    auto* asks = dialog.findChild<QComboBox*>("ExamSetAsks");
    asks->setFocus();
    // Home selects the first entry of the asks list, which Carl's entry is expected to carry as
    // Asks::Air.
    QTest::keyClick(asks, Qt::Key_Home);
    auto* patients = dialog.findChild<QListWidget*>("ExamSetPatients");
    ASSERT_EQ(patients->count(), 3);
    // Bert is item 1. Unchecking him leaves Anna and Carl, so Carl becomes the second entry of the
    // written set.
    const QRect bert = patients->visualItemRect(patients->item(1));
    // The check box lies at the start of the item.
    QTest::mouseClick(patients->viewport(), Qt::LeftButton, {},
                      QPoint(bert.left() + bert.height() / 2, bert.center().y()));
    // Bert starts checked; three listed minus this one gives the two entries asserted below.
    ASSERT_EQ(patients->item(1)->checkState(), Qt::Unchecked);

    // The file dialog that Save opens is answered with the written path, and the set is then read
    // back from that path.
    ChooseFileNext(written, "W3.orvikexam");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const Classroom::ExamSet set = Classroom::ReadExamSetFile(written.toStdString());
    EXPECT_EQ(set.Title, "Week 3");
    EXPECT_EQ(set.Code, "W3");
    EXPECT_EQ(set.Minutes, 45);
    ASSERT_EQ(set.Patients.size(), 2u);
    // Source is a variant; patients taken from the database come back as a DatabaseEntry.
    EXPECT_EQ(std::get<Classroom::DatabaseEntry>(set.Patients[1].Source).Name, "Carl");
    EXPECT_EQ(set.Patients[1].Wanted, Classroom::Asks::Air);
}

} // namespace
