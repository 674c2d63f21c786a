/*
 * Tests the patient editor and the new-patient dialog against a temporary database of two
 * patients, one protected by a password, through mouse clicks and typed keys, while a scripted
 * interface answers the expected boxes. The editor builds a tab page's widgets only when the page
 * is first shown, so the local Find visits every page before it gives up on a name; tests about
 * unbuilt pages use findChild to see the widgets are still absent. Modal steps are queued with
 * OnNextModalDialog before the action that opens the dialog, and a call made inside a handler
 * covers a dialog opened from that dialog. The last tests open the editor from the console's menu
 * and check the window's title, status line and file afterwards.
 */
#include "app/editor/PatientEditorDialog.h"
#include "ModalDialogs.h"
#include "TestConsoleServices.h"
#include "WindowLookup.h"
#include "app/widgets/ControlBinder.h"
#include "app/shell/MainWindow.h"
#include "app/editor/NewPatientDialog.h"
#include "support/EditorQuestions.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The editor builds a parameter page's widgets when the page is first shown: this shows every
// page in turn, as the tutor would, then the page shown before.
void VisitEveryPage(QWidget& Window) {
    // Pages are the tabs of SSTab1; a window without it, such as the new-patient dialog, has
    // nothing to build.
    auto* pages = Window.findChild<QTabWidget*>("SSTab1");
    if (pages == nullptr) {
        return;
    }
    // The current page is kept so the visit ends on the page the user had; hidden tabs are
    // skipped.
    const int shown = pages->currentIndex();
    for (int page = 0; page < pages->count(); ++page) {
        if (pages->isTabVisible(page)) {
            pages->setCurrentIndex(page);
        }
    }
    pages->setCurrentIndex(shown);
}

// A direct lookup comes first, and only if it fails are all pages built. A name still missing then
// records a failure and returns null.
template <typename Widget = QWidget> Widget* Find(QWidget& Window, const char* Name) {
    auto* widget = Window.findChild<Widget*>(Name);
    if (widget == nullptr) {
        VisitEveryPage(Window);
        widget = Window.findChild<Widget*>(Name);
    }
    EXPECT_NE(widget, nullptr) << Name;
    return widget;
}

// Types into a text box as the user would, replacing what it holds.
void TypeInto(QLineEdit* Box, const QString& Text) {
    // Focus and select-all come first so the typed keys replace the whole text, through the same
    // key handling as a user's typing.
    Box->setFocus();
    Box->selectAll();
    QTest::keyClicks(Box, Text);
}

// Picks an entry from the list's popup with the mouse, as the tutor does.
void SelectEntry(QComboBox* List, int Entry) {
    // Clicks the centre of the entry's row in the popup's viewport, so the combo box changes its
    // selection as it would for the mouse; the assert confirms the click chose the entry.
    List->showPopup();
    QAbstractItemView* view = List->view();
    const QRect item = view->visualRect(view->model()->index(Entry, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    ASSERT_EQ(List->currentIndex(), Entry);
}

// An editor opened on a database of two patients, the second protected by "SECRET".
class PatientEditorDialogTest : public ::testing::Test {
protected:
    // Writes the file index from a default patient, then appends the default patient and the
    // protected one. These are records 1 and 2 of the file and entries 0 and 1 of the list.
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
    // directory is declared before database, so it exists when the path is made from it.
    std::string database = directory.File("patients.dat");
    // The patient the editor works on; a successful OK copies the edited values into it.
    Patient current;
};

// The password was stored as "SECRET" and "secret" unlocks it. A password under five characters is
// refused with a warning and the entry is cleared. While locked, the threshold box is hidden and
// saving as new is disabled.
TEST_F(PatientEditorDialogTest, ProtectedPatientUnlocksWithItsPasswordInAnyCase) {
    PatientEditorDialog editor(current, database);
    editor.show();
    EXPECT_EQ(editor.windowTitle(), "Patients") << "the window system adds the program's name";
    auto* list = Find<QComboBox>(editor, "PatientList");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(1), "Protected One");
    // A box on the first page, shown from the start, whose visibility follows the lock.
    auto* box = Find<QLineEdit>(editor, "txtLeftThreshold_0");
    EXPECT_FALSE(box->isHidden());

    SelectEntry(list, 1);
    EXPECT_TRUE(box->isHidden());
    EXPECT_FALSE(Find(editor, "cmdSavePatient")->isEnabled());

    // The expectation is set before the click because the box is raised inside it.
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

// Setting a password is one path: the box beside "Password enabled" only unlocks and says so;
// ticking it and saving as a new patient asks for the password twice.
TEST_F(PatientEditorDialogTest, APasswordIsSetBySavingWithPasswordEnabled) {
    PatientEditorDialog editor(current, database);
    editor.show();
    EXPECT_TRUE(Find<QLabel>(editor, "PasswordNote")->text().contains("it is not encryption"));
    TypeInto(Find<QLineEdit>(editor, "PasswordText"), "tutor1");
    // Enter with the unlocked default patient open only explains how to set a password; nothing
    // changes.
    ui.Expect({.Text = "\u201cDefault patient\u201d is open: there is nothing to unlock. To give "
                       "it a password or change its password, tick \u201cPassword enabled\u201d "
                       "and choose \u201cSave as new patient\u201d, which asks for the new "
                       "password twice."});
    Find<QAbstractButton>(editor, "cmdEnterPassword")->click();

    // Ticking Password enabled makes Save as new patient ask for the password in the new-patient
    // dialog, where the first password entry is visible.
    Find<QAbstractButton>(editor, "PasswordCheck")->click();
    OnNextModalDialog([](QDialog& NewPatient) {
        EXPECT_TRUE(Find(NewPatient, "Password1Text")->isVisible());
        TypeInto(Find<QLineEdit>(NewPatient, "NewPatientText"), "Locked copy");
        TypeInto(Find<QLineEdit>(NewPatient, "Password1Text"), "tutor1");
        TypeInto(Find<QLineEdit>(NewPatient, "Password2Text"), "tutor1");
        Find<QAbstractButton>(NewPatient, "cmdOK")->click();
    });
    Find<QAbstractButton>(editor, "cmdSavePatient")->click();
    Patient saved;
    // Record 3 is the one just appended after the fixture's two; a return of 0 is taken as a
    // successful read.
    ASSERT_EQ(saved.ReadPatientFromFile(database, 3), 0);
    EXPECT_TRUE(saved.GetProtected());
    // Checked in upper case, while "tutor1" was typed in lower case.
    EXPECT_TRUE(saved.ValidPassword("TUTOR1"));
}

// Two boxes are changed: one out of range on the Thresholds page and one valid, while the first
// page is shown. OK refuses, switches to page 1, focuses and selects the bad value, and leaves the
// patient as it was; with a valid value the next OK goes through.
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
    // 10 is the left threshold at index 0 that the patient had; 55 arrives only with the second,
    // successful OK.
    EXPECT_EQ(current.GetLabsThreshSignal(0), 10); // unchanged until OK succeeds

    TypeInto(box, "7");
    // A valid OK on a stored patient with changes asks what to do with them; the scripted choice
    // applies them to this run only.
    ui.Expect({.Text = ChangedRecordQuestion("Default patient"), .Choice = "Use for this run only"});
    Find<QAbstractButton>(editor, "cmdOK")->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(current.GetLabsThreshSignal(0), 55);
    EXPECT_EQ(current.GetRfnWidth(3), 7);
}

// A page built after the patient changed shows that patient's values; the focus goes from its
// last box to OK, as from any page.
TEST_F(PatientEditorDialogTest, APageFirstShownLateShowsTheCurrentPatientAndTabsOnToOk) {
    // The protected patient is unlocked first, so the page built afterwards must read that
    // patient's values and not those the editor opened with.
    PatientEditorDialog editor(current, database);
    editor.show();
    QApplication::setActiveWindow(&editor);
    SelectEntry(Find<QComboBox>(editor, "PatientList"), 1);
    TypeInto(Find<QLineEdit>(editor, "PasswordText"), "secret");
    Find<QAbstractButton>(editor, "cmdEnterPassword")->click();
    ASSERT_TRUE(editor.Model().Editable());
    // The central-masking page has not been shown, so its boxes do not exist yet.
    ASSERT_EQ(editor.findChild<QLineEdit*>("txtLeftCentralThresh_0"), nullptr);

    Find<QTabWidget>(editor, "SSTab1")->setCurrentIndex(3); // "Central masking"
    // The model's state for box 0 gives the text the new box must show.
    const ControlState& state = editor.Model().Controls().Boxes("txtLeftCentralThresh")[0];
    auto* box = editor.findChild<QLineEdit*>("txtLeftCentralThresh_0");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text().toStdString(), state.Caption);

    auto* last = editor.findChild<QLineEdit*>("txtRightCentralSlope_7");
    last->setFocus();
    // Tab from the last box of the page goes to OK.
    QTest::keyClick(last, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find(editor, "cmdOK"));
}

// A value out of range on a page never shown: OK shows that page, built, with the value selected.
TEST_F(PatientEditorDialogTest, OkWithAValueOutOfRangeOnAPageNotShownYetShowsThatPage) {
    // A left-to-right insert of 10 is below its 40 to 80 range and sits on a page never shown; OK
    // must build page 4, show it and select the value.
    Patient stored;
    stored.SetLinsertToR(2, 10);
    const std::string file = directory.File("out-of-range.dat");
    stored.WriteFileIndex(file);
    stored.AddPatientToFile(file);
    PatientEditorDialog editor(current, file);
    editor.show();
    QApplication::setActiveWindow(&editor);
    // findChild, not Find, so no page is built by the lookup.
    ASSERT_EQ(editor.findChild<QLineEdit*>("txtInsertLtoR_2"), nullptr);

    ui.Expect({.Text = "Insert left-to-right must be a number between 40 and 80"});
    editor.findChild<QAbstractButton*>("cmdOK")->click();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.findChild<QTabWidget*>("SSTab1")->currentIndex(), 4); // "Transmission"
    auto* box = editor.findChild<QLineEdit*>("txtInsertLtoR_2");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), "10");
}

TEST_F(PatientEditorDialogTest, EnterInATextBoxPressesOkAndEscapeCancels) {
    {
        // Each block opens a fresh editor on current. The first two accept with Enter, and the
        // last cancels with Escape and must leave current as the second block left it.
        PatientEditorDialog editor(current, database);
        editor.show();
        TypeInto(Find<QLineEdit>(editor, "txtLeftThreshold_1"), "42");
        ui.Expect({.Text = ChangedRecordQuestion("Default patient"),
                   .Choice = "Use for this run only"});
        QTest::keyClick(Find<QLineEdit>(editor, "txtLeftThreshold_1"), Qt::Key_Return);
        EXPECT_EQ(editor.result(), QDialog::Accepted);
        EXPECT_EQ(current.GetLabsThreshSignal(1), 42);
    }
    {
        // In the text line of the patient list too: the typed name becomes the current one's.
        PatientEditorDialog editor(current, database);
        editor.show();
        auto* line = Find<QComboBox>(editor, "PatientList")->lineEdit();
        TypeInto(line, "Renamed");
        ui.Expect({.Text = ChangedRecordQuestion("Renamed"), .Choice = "Use for this run only"});
        QTest::keyClick(line, Qt::Key_Return);
        EXPECT_EQ(editor.result(), QDialog::Accepted);
        // Names are stored padded to 32: the 7 letters of "Renamed" plus 25 spaces.
        EXPECT_EQ(current.GetPatientName(), std::string("Renamed").append(25, ' '));
    }
    // A copy of current taken before the edit that is cancelled.
    const Patient before = current;
    PatientEditorDialog editor(current, database);
    editor.show();
    TypeInto(Find<QLineEdit>(editor, "txtLeftThreshold_1"), "43");
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    EXPECT_EQ(current.GetLabsThreshSignal(1), before.GetLabsThreshSignal(1));
    EXPECT_EQ(current.GetPatientName(), before.GetPatientName());
}

TEST_F(PatientEditorDialogTest, ANameTypedIntoTheListIsTheNameAsTypedWhateverEntryItMatches) {
    PatientEditorDialog editor(current, database);
    editor.show();
    QApplication::setActiveWindow(&editor);
    auto* list = Find<QComboBox>(editor, "PatientList");
    TypeInto(Find<QLineEdit>(editor, "txtLeftThreshold_0"), "55");

    // Part of an entry's name is not completed to it, not even when the editing ends.
    TypeInto(list->lineEdit(), "Prot");
    // Typing a prefix of an entry's name leaves the text as typed, with no completion.
    EXPECT_EQ(list->lineEdit()->text(), "Prot");
    Find<QLineEdit>(editor, "txtLeftThreshold_1")->setFocus();
    EXPECT_EQ(list->lineEdit()->text(), "Prot");
    // No entry is selected: index -1 in the combo box and NoIndex in the model.
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(editor.Model().Controls().PatientList.SelectedEntry, NoIndex);

    // A whole entry's name in other letters, then Enter: OK takes the edited values under the
    // typed name, not the stored patient of that name.
    TypeInto(list->lineEdit(), "protected one");
    ui.Expect({.Text = ChangedRecordQuestion("protected one"), .Choice = "Use for this run only"});
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    // 13 characters plus 19 spaces make the 32; the name keeps its lower case.
    EXPECT_EQ(current.GetPatientName(), std::string("protected one").append(19, ' '));
    EXPECT_EQ(current.GetLabsThreshSignal(0), 55);
    // Not protected: the stored record with the matching name is not loaded, so its protection
    // does not carry over.
    EXPECT_FALSE(current.GetProtected());
}

TEST_F(PatientEditorDialogTest, TypingInsideTheNameKeepsTheCursorAndSelectionWhereTheyAre) {
    PatientEditorDialog editor(current, database);
    editor.show();
    QApplication::setActiveWindow(&editor);
    QLineEdit* line = Find<QComboBox>(editor, "PatientList")->lineEdit();
    line->setFocus();
    QTest::keyClick(line, Qt::Key_Home);
    QTest::keyClick(line, Qt::Key_Right);
    QTest::keyClicks(line, "xy");
    // Home, Right, then "xy" inserts after the first letter and leaves the cursor at 3.
    EXPECT_EQ(line->text(), "Dxyefault patient");
    EXPECT_EQ(line->cursorPosition(), 3);
    QTest::keyClick(line, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(line, Qt::Key_Right, Qt::ShiftModifier);
    // Two shifted Rights from 3 select the next two letters, which "Z" then replaces.
    EXPECT_EQ(line->selectedText(), "ef");
    QTest::keyClicks(line, "Z");
    EXPECT_EQ(line->text(), "DxyZault patient");
    // The model's caption follows the typed text.
    EXPECT_EQ(editor.Model().Controls().PatientList.Caption, "DxyZault patient");

    // Chosen from the list, an entry replaces the typed text and shows its patient.
    SelectEntry(Find<QComboBox>(editor, "PatientList"), 1);
    EXPECT_EQ(line->text(), "Protected One");
    EXPECT_EQ(editor.Model().Controls().PatientList.SelectedEntry, 1);
}

// The password is typed for the "Enter" button beside it: Enter in the password entry presses
// that button, not OK. The entry shows every character as "*".
TEST_F(PatientEditorDialogTest, EnterInThePasswordEntryUnlocksAndTheEntryShowsStars) {
    PatientEditorDialog editor(current, database);
    editor.show();
    QApplication::setActiveWindow(&editor);
    SelectEntry(Find<QComboBox>(editor, "PatientList"), 1);
    ASSERT_FALSE(editor.Model().Editable());
    auto* password = Find<QLineEdit>(editor, "PasswordText");
    password->setFocus();
    QTest::keyClicks(password, "secr");
    // Four typed characters show as four stars.
    EXPECT_EQ(password->displayText(), "****");
    QTest::keyClicks(password, "et");
    // Return in the password entry presses the Enter button beside it, not the default OK, so the
    // dialog stays open.
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.result(), 0) << "neither accepted nor rejected";
    EXPECT_TRUE(editor.Model().Editable());
    EXPECT_TRUE(password->text().isEmpty());
}

// With password entries shown, each entry displays three stars for three typed characters.
TEST(NewPatientDialog, PasswordEntriesShowStars) {
    NewPatientDialog dialog(true);
    for (const char* name : {"Password1Text", "Password2Text"}) {
        auto* entry = Find<QLineEdit>(dialog, name);
        QTest::keyClicks(entry, "abc");
        EXPECT_EQ(entry->displayText(), "***") << name;
    }
}

// The name's length shows as it is typed; a name the file cannot hold whole is refused at OK
// with the dialog left open on it.
TEST(NewPatientDialog, ANameIsRefusedUnlessTheFileHoldsItWhole) {
    ScriptedUserInterface ui;
    NewPatientDialog dialog(false);
    dialog.show();
    auto* name = Find<QLineEdit>(dialog, "NewPatientText");
    auto* length = Find<QLabel>(dialog, "NameLength");
    auto* ok = Find<QAbstractButton>(dialog, "cmdOK");
    // The count starts at zero of the 32 characters a name may hold.
    EXPECT_EQ(length->text(), "0 of 32 characters");
    ui.ExpectWarning("Enter a name for the patient.");
    ok->click();
    EXPECT_TRUE(dialog.isVisible());

    // 33 characters, one more than the 32 allowed.
    QTest::keyClicks(name, QString(33, 'a'));
    EXPECT_EQ(length->text(), "33 of 32 characters");
    ui.ExpectWarning("The name has 33 characters; a patient's name holds at most 32.");
    ok->click();
    EXPECT_TRUE(dialog.isVisible());

    name->selectAll();
    // Each character is sent as a key event carrying its text and no key code, so the line edit
    // inserts it as typed.
    for (const QChar character : QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac")) {
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
    ui.ExpectWarning("The patient file cannot hold these characters of the name: "
                     "\xe6\x97\xa5 \xe6\x9c\xac. Use the letters of Western European "
                     "languages.");
    ok->click();
    EXPECT_TRUE(dialog.isVisible());

    TypeInto(name, "Zo");
    // A character the file can hold, sent the same way, is accepted with the rest of the name.
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString::fromUtf8("\xc3\xab"),
                        Qt::NoModifier);
    ok->click();
    EXPECT_FALSE(dialog.isVisible());
    // ResultText is compared byte for byte, with a zero byte before the name's UTF-8 bytes.
    EXPECT_EQ(dialog.ResultText(), std::string(1, '\0') + "Zo\xc3\xab");
}

// Every page is built first so each control has its widget; top-level windows are skipped. Boxes
// are named after their row and the frequency of their column, so index 0 is 250 Hz and index 7 is
// 8000 Hz.
TEST_F(PatientEditorDialogTest, EveryControlHasAnAccessibleNameAndBoxesNameTheirRowAndFrequency) {
    PatientEditorDialog editor(current, database);
    editor.show();
    const auto name = [](QWidget* Widget) {
        return QAccessible::queryAccessibleInterface(Widget)->text(QAccessible::Name);
    };
    VisitEveryPage(editor);
    const ControlList controls = editor.Model().ListControls();
    for (const ControlEntry& entry : controls.Entries()) {
        const QString control = entry.Index == NoIndex
                                    ? QString::fromUtf8(entry.Name.data(), entry.Name.size())
                                    : ArrayElementName(entry.Name, entry.Index);
        auto* widget = editor.findChild<QWidget*>(control);
        if (widget != nullptr && !widget->isWindow()) {
            EXPECT_FALSE(name(widget).isEmpty()) << control.toStdString();
        }
    }
    EXPECT_EQ(name(Find(editor, "txtLeftThreshold_0")), "Left threshold at 250 Hz");
    EXPECT_EQ(name(Find(editor, "txtLeftMaskedThresh_7")),
              "Left masked relative threshold at 8000 Hz");
    EXPECT_EQ(name(Find(editor, "PasswordText")), "Password");
    // A combo box says its text as its name; the name it is given goes with it.
    EXPECT_EQ(Find(editor, "PatientList")->accessibleName(), "Patient description");
    EXPECT_EQ(name(Find(editor, "cmdSavePatient")), "Save as new patient");
    EXPECT_EQ(name(Find(editor, "txtComments")), "Comments");
}

// Ctrl+Return inserts a line break in the comments instead of pressing OK; the dialog stays open
// and the model's caption holds the newline.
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
        // The console's database gets a protected patient appended after start-up, so the editor
        // lists it as entry 1.
        Patient protectedPatient;
        protectedPatient.SetPatientName("Protected One");
        protectedPatient.SetProtected(true);
        protectedPatient.SetCheckNumber("SECRET");
        protectedPatient.AddPatientToFile(services.DatabaseFile());
    }

    // All editor steps run in one handler inside the editor's modal loop, and the handler queued
    // at the save step runs inside the new-patient dialog that the click opens.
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
            // Leading and trailing spaces are trimmed, so the list shows "Copy of One".
            TypeInto(Find<QLineEdit>(NewPatient, "NewPatientText"), "  Copy of One ");
            Find<QAbstractButton>(NewPatient, "cmdOK")->click();
        });
        Find<QAbstractButton>(Editor, "cmdSavePatient")->click();
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->itemText(2), "Copy of One");

        SelectEntry(list, 2);
        // Deleting keeps the entry in the list under a placeholder; selected again, it has Delete
        // disabled, and Undelete gives back its name.
        Find<QAbstractButton>(Editor, "cmdDeletePatient")->click();
        EXPECT_EQ(list->itemText(2), "<deleted patient>");
        SelectEntry(list, 2);
        EXPECT_FALSE(Find(Editor, "cmdDeletePatient")->isEnabled());
        Find<QAbstractButton>(Editor, "cmdUnDeletePatient")->click();
        EXPECT_EQ(list->itemText(2), "Copy of One");

        SelectEntry(list, 2);
        // The copy kept the edited threshold of 25.
        EXPECT_EQ(Find<QLineEdit>(Editor, "txtLeftThreshold_2")->text(), "25");
        Find<QAbstractButton>(Editor, "cmdOK")->click();
    });
    window.findChild<QAction*>("mnuEditPatients")->trigger();

    EXPECT_EQ(window.windowTitle(), "Copy of One");
    EXPECT_TRUE(window.findChild<QLabel*>("StatusLabel")->isVisible());
    EXPECT_EQ(window.Model().CurrentPatient().GetLabsThreshSignal(2), 25);
    // No expected box is left unshown.
    EXPECT_EQ(ui.Pending(), 0u);
}

// OK on a stored patient with changes says the file keeps its record, and saves the changes as a
// new patient when asked; the editor opens again on that patient, the console's current one.
TEST(PatientEditorFromTheConsole, ChangesOfAStoredPatientAreSavedAsANewPatientWhenAsked) {
    // Real message boxes here, so the changed-record question is a QMessageBox whose button is
    // found by its text. Three handlers nest: the editor, the question and the new-patient dialog.
    ScriptedUserInterface scripted;
    const RealMessageBoxes boxes(scripted);
    TestConsoleServices services;
    MainWindow window(services);
    ShowActive(window);
    Patient anna;
    anna.SetPatientName("Anna");
    anna.AddPatientToFile(services.DatabaseFile());

    QString question;
    OnNextModalDialog([&](QDialog& Editor) {
        SelectEntry(Find<QComboBox>(Editor, "PatientList"), 1);
        TypeInto(Find<QLineEdit>(Editor, "txtLeftThreshold_2"), "45");
        QTest::keyClicks(Find(Editor, "txtComments"), "Noise at work");
        OnNextModalDialog([&](QDialog& Box) {
            question = dynamic_cast<QMessageBox&>(Box).text();
            OnNextModalDialog([](QDialog& NewPatient) {
                TypeInto(Find<QLineEdit>(NewPatient, "NewPatientText"), "Anna at work");
                Find<QAbstractButton>(NewPatient, "cmdOK")->click();
            });
            // Clicking the matching button closes the box and opens the new-patient dialog, whose
            // handler is already queued.
            for (QAbstractButton* button : dynamic_cast<QMessageBox&>(Box).buttons()) {
                if (button->text() == "Save as new patient") {
                    button->click();
                }
            }
        });
        Find<QAbstractButton>(Editor, "cmdOK")->click();
    });
    window.findChild<QAction*>("mnuEditPatients")->trigger();

    EXPECT_EQ(question.toStdString(), ChangedRecordQuestion("Anna"));
    EXPECT_EQ(window.windowTitle(), "Anna at work");
    EXPECT_EQ(window.Model().CurrentPatient().GetLabsThreshSignal(2), 45);
    Patient saved;
    // Record 3 is the new patient; record 2, the stored one, keeps its threshold of 10.
    ASSERT_EQ(saved.ReadPatientFromFile(services.DatabaseFile(), 3), 0);
    EXPECT_EQ(saved.GetLabsThreshSignal(2), 45);
    EXPECT_EQ(saved.GetComments(), "Noise at work");
    ASSERT_EQ(anna.ReadPatientFromFile(services.DatabaseFile(), 2), 0);
    EXPECT_EQ(anna.GetLabsThreshSignal(2), 10) << "the stored record stays as it was";

    QString shown;
    // The editor opened again shows the patient that became current.
    OnNextModalDialog([&](QDialog& Editor) {
        shown = Find<QComboBox>(Editor, "PatientList")->currentText();
        Editor.reject();
    });
    window.findChild<QAction*>("mnuEditPatients")->trigger();
    EXPECT_EQ(shown, "Anna at work") << "the editor opens on the current patient";
}

} // namespace
