// Protected patients: locked when shown, unlocked by their password.
#include "PatientEditorTest.h"

namespace {

// Fixture with helpers that build protected patients and check whether the opened editor shows
// them locked or unlocked; each test builds its own database and opens the editor on it.
class LockingTest : public PatientEditorTest {
protected:
    // A protected patient whose password is HELLO, by the check number given.
    static Patient Protected(std::int32_t CheckNumber) {
        Patient pia = Named("Pia");
        pia.SetProtected(true);
        pia.SetShowStatus(true);
        // SetCheckNumberDirect takes a number instead of a password, so a test can store a number
        // computed under another scheme, such as 13 below, or the 256 of the empty password.
        pia.SetCheckNumberDirect(CheckNumber);
        // The threshold 55 at column 3 and the comments are values that must be loaded into the
        // hidden boxes and must survive attempted edits while the patient is locked.
        pia.SetLabsThreshSignal(3, 55);
        pia.SetComments("Hidden notes");
        return pia;
    }
    static Patient ProtectedByHello() {
        // A scratch patient computes the current scheme's check number for HELLO, so the test does
        // not need to know the formula.
        Patient probe;
        probe.SetCheckNumber("HELLO");
        return Protected(probe.GetCheckNumber());
    }

    // Locked means that no parameter box or comment box is visible and the commands that change
    // the record are disabled. The controls used to choose a patient, unlock it or leave the
    // dialog still take input.
    void ExpectLocked() {
        const PatientEditorControls& c = Controls();
        EXPECT_FALSE(editor->Editable());
        for (const ControlArray<8>& boxes : c.ParameterBoxes) {
            for (const ControlState& box : boxes) {
                EXPECT_FALSE(box.Visible);
            }
        }
        EXPECT_FALSE(c.CommentsFrame.Visible);
        EXPECT_FALSE(c.txtComments.Visible);
        EXPECT_FALSE(c.txtComments.Enabled);
        for (const ControlState* command :
             {&c.cmdSavePatient, &c.cmdDeletePatient, &c.cmdUnDeletePatient, &c.cmdEqualise,
              &c.cmdEqualise2, &c.ShowStatusLineCheck}) {
            EXPECT_FALSE(command->Enabled) << command->Caption;
        }
        for (const ControlState* working :
             {&c.PatientList, &c.PasswordCheck, &c.PasswordText, &c.cmdEnterPassword,
              &c.DifficultyList, &c.cmdOK, &c.cmdCancel}) {
            EXPECT_TRUE(TakesInput(*working)) << working->Caption << working->ToolTip;
        }
    }
    void ExpectUnlocked() {
        // Unlocked is checked with one sample of each kind of control instead of every control.
        EXPECT_TRUE(editor->Editable());
        EXPECT_TRUE(Controls().ParameterBoxes[0][0].Visible);
        EXPECT_TRUE(Controls().txtComments.Visible);
        EXPECT_TRUE(Controls().cmdSavePatient.Enabled);
        EXPECT_TRUE(Controls().ShowStatusLineCheck.Enabled);
    }
};

TEST_F(LockingTest, AProtectedPatientComesUpLockedWithItsValuesInHiddenBoxes) {
    MakeDatabase({ProtectedByHello()});
    Open();
    ExpectLocked();
    EXPECT_TRUE(Controls().PasswordCheck.Checked);
    EXPECT_TRUE(Controls().ShowStatusLineCheck.Checked) << "disabled, but showing the flag";
    // The stored value is loaded into the box even though the box is hidden.
    EXPECT_EQ(Box("txtLeftThreshold", 3), "55");
    EXPECT_EQ(Controls().txtComments.Caption, "Hidden notes");
}

TEST_F(LockingTest, AProtectedPatientSavedWithoutPasswordComesUpEditable) {
    MakeDatabase({Protected(256)}); // the check number of the empty password
    Open();
    ExpectUnlocked();
    // The password tick still shows the protection, although the patient opens editable.
    EXPECT_TRUE(Controls().PasswordCheck.Checked);
}

TEST_F(LockingTest, ThePasswordUnlocksInAnyLetterCaseUnderEitherScheme) {
    struct Case {
        const char* Scheme;
        Patient Stored;
    };
    // HELLO under the older scheme: (7x1) mod 7 + (4x2) mod 7 + (11x3) mod 7 + (11x4) mod 7 +
    // (1x5) mod 7 = 0 + 1 + 5 + 2 + 5 = 13, the letters' codes taken modulo 13.
    for (const Case& c : {Case{"older", Protected(13)}, Case{"current", ProtectedByHello()}}) {
        // Each scheme rebuilds the database and reopens the editor, so the two passes do not share
        // state.
        SCOPED_TRACE(c.Scheme);
        MakeDatabase({c.Stored});
        Open();
        ExpectLocked();
        // Lower-case hello unlocks a patient stored under HELLO, so the letter case of the typed
        // password does not matter.
        editor->PasswordTextChange("hello");
        editor->cmdEnterPasswordClick();
        ExpectUnlocked();
        // The password box is emptied after a successful unlock as well.
        EXPECT_EQ(Controls().PasswordText.Caption, "");
    }
}

TEST_F(LockingTest, ShortAndWrongPasswordsAreRefusedAndEmptied) {
    MakeDatabase({ProtectedByHello()});
    Open();
    struct Case {
        const char* Typed;
        const char* Warning;
    };
    // The length rule counts characters, not bytes: four é make eight bytes but are still too
    // short. hello! is long enough but differs from HELLO by one added character, so it fails the
    // match instead.
    const Case cases[] = {
        {"", "Password must contain at least 5 characters"},
        {"hell", "Password must contain at least 5 characters"},
        {"\u00e9\u00e9\u00e9\u00e9", "Password must contain at least 5 characters"}, // 8 bytes
        {"HELLP", "Password does not match"},
        {"hello!", "Password does not match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        editor->PasswordTextChange(c.Typed);
        ui.ExpectWarning(c.Warning);
        editor->cmdEnterPasswordClick();
        // Every refusal empties the box and leaves the patient locked, so each case starts from
        // the same state.
        EXPECT_EQ(Controls().PasswordText.Caption, "");
        ExpectLocked();
    }
}

// The password box only unlocks: a tutor who types a new password there for an open patient is
// told the way to set one.
TEST_F(LockingTest, APasswordEnteredForAnOpenPatientTellsHowToSetOne) {
    MakeDatabase({ProtectedByHello(), Named("Open")});
    Open();
    // Index 1 is the unprotected patient, which opens editable.
    editor->PatientListClick(1);
    ASSERT_TRUE(editor->Editable());
    editor->PasswordTextChange("newpass");
    ui.ExpectWarning("\u201cOpen\u201d is open: there is nothing to unlock. To give it a password or "
                     "change its password, tick \u201cPassword enabled\u201d and choose \u201cSave "
                     "as new patient\u201d, which asks for the new password twice.");
    // The click after the warning changes nothing else: the box empties and the patient stays
    // editable.
    editor->cmdEnterPasswordClick();
    EXPECT_EQ(Controls().PasswordText.Caption, "");
    EXPECT_TRUE(editor->Editable());
}

TEST_F(LockingTest, EverySelectionLocksAgain) {
    MakeDatabase({ProtectedByHello(), Named("Open")});
    Open();
    editor->PasswordTextChange("HELLO");
    editor->cmdEnterPasswordClick();
    ExpectUnlocked();
    // Choosing the open patient leaves the editor unlocked. Going back to index 0 locks Pia again,
    // although her password was entered before.
    editor->PatientListClick(1);
    ExpectUnlocked();
    editor->PatientListClick(0);
    ExpectLocked();
}

TEST_F(LockingTest, ALockedPatientTakesNoEdits) {
    MakeDatabase({ProtectedByHello()});
    Open();
    // Each call below would change the record if the patient were open; the assertions afterwards
    // show that none of them took effect.
    Type("txtLeftThreshold", 3, "99");
    // Focusing a locked box selects nothing: its selection length stays 0.
    editor->ParameterBoxGotFocus("txtLeftThreshold", 3);
    editor->txtCommentsChange("Changed");
    editor->ShowStatusLineCheckClick(false);
    editor->cmdEqualiseClick();
    editor->cmdEqualise2Click();
    editor->cmdSavePatientClick(); // would ask for a new patient's name
    editor->cmdDeletePatientClick();
    EXPECT_EQ(Box("txtLeftThreshold", 3), "55");
    EXPECT_EQ(Controls().ParameterBoxes[0][3].SelectionLength, 0u);
    EXPECT_EQ(Controls().txtComments.Caption, "Hidden notes");
    EXPECT_TRUE(Controls().ShowStatusLineCheck.Checked);
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Pia"});
}

TEST_F(LockingTest, ALockedPatientBecomesTheCurrentOneUnseen) {
    const Patient pia = ProtectedByHello();
    MakeDatabase({pia});
    Open();
    // OK on a locked patient still makes it current without unlocking it, and copies its values,
    // protection flag and check number.
    editor->cmdOKClick();
    EXPECT_TRUE(editor->Hidden());
    EXPECT_EQ(Values(current), Values(pia));
    EXPECT_TRUE(current.GetProtected());
    EXPECT_EQ(current.GetCheckNumber(), pia.GetCheckNumber());
}

} // namespace
