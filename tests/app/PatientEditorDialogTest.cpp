#include "TestConsoleServices.h"
#include "app/MainWindow.h"
#include "app/NewPatientDialog.h"
#include "app/PatientEditorDialog.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

template <typename Widget = QWidget> Widget* Find(QWidget& Window, const char* Name) {
    auto* widget = Window.findChild<Widget*>(Name);
    EXPECT_NE(widget, nullptr) << Name;
    return widget;
}

// Types into a text box as the user would, replacing what it holds.
void TypeInto(QLineEdit* Box, const QString& Text) {
    Box->setFocus();
    Box->selectAll();
    QTest::keyClicks(Box, Text);
}

// Picks an entry from the list's popup, as a click on it does.
void SelectEntry(QComboBox* List, int Entry) {
    List->setCurrentIndex(Entry);
    emit List->activated(Entry);
}

// Runs Steps on the modal dialog that opens next, then makes sure it is closed.
void OnNextModalDialog(std::function<void(QDialog&)> Steps) {
    QTimer::singleShot(0, [Steps = std::move(Steps)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Steps(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->reject();
        }
    });
}

// An editor opened on a database of two patients, the second protected by "SECRET".
class PatientEditorDialogTest : public ::testing::Test {
protected:
    PatientEditorDialogTest() {
        Patient first;
        first.WriteFileIndex(database);
        first.AddPatientToFile(database);
        Patient second;
        second.SetPatientName("Protected One");
        second.SetProtected(true);
        second.SetCheckNumber("SECRET");
        second.AddPatientToFile(database);
    }

    ScriptedUserInterface ui;
    TempDirectory directory;
    std::string database = directory.File("patients.dat");
    Patient current;
};

TEST_F(PatientEditorDialogTest, ProtectedPatientUnlocksWithItsPasswordInAnyCase) {
    PatientEditorDialog editor(current, database);
    editor.show();
    auto* list = Find<QComboBox>(editor, "PatientList");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(1), "Protected One");
    auto* box = Find<QLineEdit>(editor, "txtLeftThreshold_0");
    EXPECT_FALSE(box->isHidden());

    SelectEntry(list, 1);
    EXPECT_TRUE(box->isHidden());
    EXPECT_FALSE(Find(editor, "cmdSavePatient")->isEnabled());

    ui.ExpectWarning("Password must contain at least 5 characters");
    TypeInto(Find<QLineEdit>(editor, "PasswordText"), "abc");
    Find<QAbstractButton>(editor, "cmdEnterPassword")->click();
    EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(Find<QLineEdit>(editor, "PasswordText")->text().isEmpty());

    TypeInto(Find<QLineEdit>(editor, "PasswordText"), "secret");
    Find<QAbstractButton>(editor, "cmdEnterPassword")->click();
    EXPECT_FALSE(box->isHidden());
    EXPECT_TRUE(Find(editor, "cmdSavePatient")->isEnabled());
}

TEST_F(PatientEditorDialogTest, OkWithAValueOutOfRangeKeepsTheDialogOnThatValue) {
    PatientEditorDialog editor(current, database);
    editor.show();
    QApplication::setActiveWindow(&editor);
    auto* box = Find<QLineEdit>(editor, "txtRightWidth_3");
    TypeInto(box, "25");
    TypeInto(Find<QLineEdit>(editor, "txtLeftThreshold_0"), "55");
    Find<QTabWidget>(editor, "SSTab1")->setCurrentIndex(0);

    ui.Expect({.Text = "Right width must be a number between 0 and 20"});
    Find<QAbstractButton>(editor, "cmdOK")->click();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(Find<QTabWidget>(editor, "SSTab1")->currentIndex(), 1); // "Thresholds"
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), "25");
    EXPECT_EQ(current.GetLabsThreshSignal(0), 10); // unchanged until OK succeeds

    TypeInto(box, "7");
    Find<QAbstractButton>(editor, "cmdOK")->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(current.GetLabsThreshSignal(0), 55);
    EXPECT_EQ(current.GetRfnWidth(3), 7);
}

TEST_F(PatientEditorDialogTest, EnterInATextBoxPressesOkAndEscapeCancels) {
    {
        PatientEditorDialog editor(current, database);
        editor.show();
        TypeInto(Find<QLineEdit>(editor, "txtLeftThreshold_1"), "42");
        QTest::keyClick(Find<QLineEdit>(editor, "PasswordText"), Qt::Key_Return);
        EXPECT_EQ(editor.result(), QDialog::Accepted);
        EXPECT_EQ(current.GetLabsThreshSignal(1), 42);
    }
    {
        // In the text line of the patient list too: the typed name becomes the current one's.
        PatientEditorDialog editor(current, database);
        editor.show();
        auto* line = Find<QComboBox>(editor, "PatientList")->lineEdit();
        TypeInto(line, "Renamed");
        QTest::keyClick(line, Qt::Key_Return);
        EXPECT_EQ(editor.result(), QDialog::Accepted);
        EXPECT_EQ(current.GetPatientName(), "Renamed" + std::string(25, ' '));
    }
    const Patient before = current;
    PatientEditorDialog editor(current, database);
    editor.show();
    TypeInto(Find<QLineEdit>(editor, "txtLeftThreshold_1"), "43");
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    EXPECT_EQ(current.GetLabsThreshSignal(1), before.GetLabsThreshSignal(1));
    EXPECT_EQ(current.GetPatientName(), before.GetPatientName());
}

TEST_F(PatientEditorDialogTest, CtrlEnterBreaksTheCommentLine) {
    PatientEditorDialog editor(current, database);
    editor.show();
    auto* comments = Find<QWidget>(editor, "txtComments");
    comments->setFocus();
    QTest::keyClicks(comments, "one");
    QTest::keyClick(comments, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(comments, "two");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.Model().Controls().txtComments.Caption, "one\ntwo");
}

// The whole road from the console's menu: select, unlock, edit, save as new, delete, undelete
// and OK, then the console's caption and status line.
TEST(PatientEditorFromTheConsole, EditSaveDeleteUndeleteAndOk) {
    ScriptedUserInterface ui;
    TestConsoleServices services;
    MainWindow window(services);
    window.show();
    {
        Patient protectedPatient;
        protectedPatient.SetPatientName("Protected One");
        protectedPatient.SetProtected(true);
        protectedPatient.SetCheckNumber("SECRET");
        protectedPatient.AddPatientToFile(services.DatabaseFile());
    }

    OnNextModalDialog([](QDialog& Editor) {
        auto* list = Find<QComboBox>(Editor, "PatientList");
        SelectEntry(list, 1);
        TypeInto(Find<QLineEdit>(Editor, "PasswordText"), "Secret");
        Find<QAbstractButton>(Editor, "cmdEnterPassword")->click();
        Find<QAbstractButton>(Editor, "PasswordCheck")->click(); // the copy needs no password
        Find<QAbstractButton>(Editor, "ShowStatusLineCheck")->click();
        TypeInto(Find<QLineEdit>(Editor, "txtLeftThreshold_2"), "25");

        OnNextModalDialog([](QDialog& NewPatient) {
            EXPECT_FALSE(Find(NewPatient, "Password1Text")->isVisibleTo(&NewPatient));
            TypeInto(Find<QLineEdit>(NewPatient, "NewPatientText"), "  Copy of One ");
            Find<QAbstractButton>(NewPatient, "cmdOK")->click();
        });
        Find<QAbstractButton>(Editor, "cmdSavePatient")->click();
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->itemText(2), "Copy of One");

        SelectEntry(list, 2);
        Find<QAbstractButton>(Editor, "cmdDeletePatient")->click();
        EXPECT_EQ(list->itemText(2), "<deleted patient>");
        SelectEntry(list, 2);
        EXPECT_FALSE(Find(Editor, "cmdDeletePatient")->isEnabled());
        Find<QAbstractButton>(Editor, "cmdUnDeletePatient")->click();
        EXPECT_EQ(list->itemText(2), "Copy of One");

        SelectEntry(list, 2);
        EXPECT_EQ(Find<QLineEdit>(Editor, "txtLeftThreshold_2")->text(), "25");
        Find<QAbstractButton>(Editor, "cmdOK")->click();
    });
    window.findChild<QAction*>("mnuEditPatients")->trigger();

    EXPECT_EQ(window.windowTitle().trimmed(), "Copy of One");
    EXPECT_TRUE(window.findChild<QLabel*>("StatusLabel")->isVisible());
    EXPECT_EQ(window.Model().CurrentPatient().GetLabsThreshSignal(2), 25);
    EXPECT_EQ(ui.Pending(), 0u);
}

} // namespace
