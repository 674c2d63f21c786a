// Save as new patient, delete, undelete, equalise, OK and Cancel.
#include "PatientEditorTest.h"

#include "database/FileErrorNumbers.h"
#include "editor/NewPatientForm.h"
#include "editor/PatientNameRules.h"
#include "support/FailingFileAccess.h"

namespace {

using Names = std::vector<std::string>;

// Fixture with a stored patient Anna, whose check number is derived from MOLTA, and a helper that
// checks both the list's entries and the text the list shows.
class PatientCommandsTest : public PatientEditorTest {
protected:
    static Patient Anna() {
        Patient anna = Named("Anna");
        // The left threshold of 25 at column 0 lets the tests tell the stored record apart from
        // edited copies.
        anna.SetLabsThreshSignal(0, 25);
        anna.SetComments("Likes tea");
        anna.SetCheckNumber("MOLTA");
        return anna;
    }
    // What the list offers, and which entry it shows.
    void ExpectList(const Names& Entries, const std::string& Shown) {
        EXPECT_EQ(Controls().PatientList.Entries, Entries);
        EXPECT_EQ(Controls().PatientList.Caption, Shown);
    }
};

TEST_F(PatientCommandsTest, OkOnAChangedStoredPatientSaysTheFileKeepsItsRecord) {
    MakeDatabase({Named("Bert"), Anna()});
    // The file's bytes are kept so the test can show that OK never writes to the file.
    const std::vector<std::byte> file = TempDirectory::ReadBytes(path);
    Open();
    editor->PatientListClick(1);
    editor->cmdOKClick(); // unchanged: no question
    EXPECT_TRUE(editor->Hidden());

    Open();
    editor->PatientListClick(1);
    // Two edits are made: the left threshold and the comments. Both differ from the stored record
    // when OK is pressed.
    Type("txtLeftThreshold", 0, "40");
    editor->txtCommentsChange("Likes coffee");
    ExpectChangedRecordQuestion("Anna", "Cancel");
    editor->cmdOKClick();
    EXPECT_FALSE(editor->Hidden()) << "Cancel goes back to the edits";
    EXPECT_EQ(Box("txtLeftThreshold", 0), "40");

    // The changed-record question is scripted again before each OK that finds a change, because
    // each such OK asks once.
    ExpectChangedRecordQuestion("Anna", "Use for this run only");
    editor->cmdOKClick();
    EXPECT_TRUE(editor->Hidden());
    // "Use for this run only" copies the edited value to the current patient and leaves the file
    // as it was.
    EXPECT_EQ(current.GetLabsThreshSignal(0), 40);
    EXPECT_EQ(TempDirectory::ReadBytes(path), file) << "the file is never written by OK";

    Type("txtLeftThreshold", 0, "25"); // back to the stored value: nothing to ask
    editor->txtCommentsChange("Likes tea");
    editor->cmdOKClick();
}

TEST_F(PatientCommandsTest, SavingTheChangesAtOkAddsANewPatientThatBecomesCurrent) {
    MakeDatabase({Anna()});
    Open();
    Type("txtLeftThreshold", 0, "40");
    ExpectChangedRecordQuestion("Anna", "Save as new patient");
    services.AnswerNewPatient(NewPatientResult::Cancel);
    editor->cmdOKClick();
    EXPECT_FALSE(editor->Hidden()) << "nothing saved, nothing closed";

    ExpectChangedRecordQuestion("Anna", "Save as new patient");
    // An empty password before the separator saves "Anna later" without protection. It is appended
    // as record 2 and becomes current, while record 1 keeps 25.
    services.AnswerNewPatient(NewPatientResult::Compose("", "Anna later"));
    editor->cmdOKClick();
    EXPECT_TRUE(editor->Hidden());
    EXPECT_EQ(StoredNames(), (Names{"Anna", "Anna later"}));
    EXPECT_EQ(Stored(2).GetLabsThreshSignal(0), 40);
    EXPECT_EQ(Stored(1).GetLabsThreshSignal(0), 25);
    EXPECT_EQ(current.GetPatientName(), Stored(2).GetPatientName());
    EXPECT_EQ(current.GetCheckNumber(), Stored(2).GetCheckNumber());
}

TEST_F(PatientCommandsTest, ANameTypedIntoTheListMustBeWholeForOk) {
    MakeDatabase({Anna()});
    Open();
    for (const std::string& typed : {std::string(" "), std::string(33, 'n')}) {
        editor->PatientListChange(typed);
        // The expected warning is taken from PatientNameRules for the same text, so the test
        // follows the rules and does not copy their wording.
        ui.ExpectWarning(PatientNameRules::Problem(typed));
        editor->cmdOKClick();
        EXPECT_FALSE(editor->Hidden());
    }
    // The current patient keeps its fixture name, which shows that the refused OKs copied nothing.
    EXPECT_EQ(EditorText::Trimmed(current.GetPatientName()), "Current patient");
}

TEST_F(PatientCommandsTest, ALockedPatientWithChangedSettingsCannotBeSavedFromOk) {
    Patient locked = Anna();
    locked.SetProtected(true);
    MakeDatabase({locked});
    Open();
    ASSERT_FALSE(editor->Editable());
    // Changing the difficulty is possible while the patient is locked and makes the record differ
    // from the file. The question then offers only "Use for this run only" and Cancel, without
    // saving as a new patient.
    editor->DifficultyListClick(2);
    ui.Expect({.Text = ChangedRecordQuestion("Anna"),
               .Choice = "Use for this run only",
               .Answers = {"Use for this run only", "Cancel"}});
    editor->cmdOKClick();
    EXPECT_EQ(current.GetDifficultyLevel(), 2);
}

TEST_F(PatientCommandsTest, TheEditorOpensOnTheCurrentPatientWhereItIsInTheFile) {
    MakeDatabase({Named("Bert"), Anna(), Anna()});
    current = Anna();
    Open();
    // Two identical Anna records: the list selects the first one matching both name and check
    // number, index 1, and the index label counts from 1.
    EXPECT_EQ(Controls().PatientList.SelectedEntry, 1) << "the first of that name and key";
    EXPECT_EQ(Controls().PatientIndexLabel.Caption, "2");
    // With a different check number the current patient matches no record, so the first entry is
    // selected.
    current.SetCheckNumber("OTHER");
    Open();
    EXPECT_EQ(Controls().PatientList.SelectedEntry, 0) << "not in the file: the first entry";
}

TEST_F(PatientCommandsTest, OkMakesTheShownPatientCurrentWithoutItsComments) {
    MakeDatabase({Anna()});
    const std::vector<std::byte> file = TempDirectory::ReadBytes(path);
    current.SetComments("Comments of the current patient");
    Open();
    Type("txtRightEffect", 5, "12");
    // The name typed into the list, the password tick, the difficulty and the status-line flag all
    // reach the current patient, although Anna is stored without protection.
    editor->PatientListChange("Anna renamed");
    editor->PasswordCheckClick(true);
    editor->DifficultyListClick(0);
    editor->ShowStatusLineCheckClick(true);
    OkForThisRunOnly();

    EXPECT_TRUE(editor->Hidden());
    EXPECT_FALSE(editor->Unloaded());
    Patient expected = Anna();
    expected.SetReffMasker(5, 12);
    EXPECT_EQ(Values(current), Values(expected));
    // The name is padded with blanks to 32 characters.
    EXPECT_EQ(current.GetPatientName(), "Anna renamed                    ");
    EXPECT_TRUE(current.GetProtected());
    EXPECT_EQ(current.GetCheckNumber(), Anna().GetCheckNumber());
    EXPECT_EQ(current.GetDifficultyLevel(), 0);
    EXPECT_TRUE(current.GetShowStatus());
    // The comments are the one edit here that OK does not copy: current keeps its own.
    EXPECT_EQ(current.GetComments(), "Comments of the current patient");
    EXPECT_EQ(TempDirectory::ReadBytes(path), file) << "OK writes nothing to the file";
}

TEST_F(PatientCommandsTest, CancelCopiesNothing) {
    MakeDatabase({Anna()});
    Open();
    const std::vector<std::string> before = Values(current);
    Type("txtRightEffect", 5, "12");
    // Cancel unloads the editor instead of hiding it and leaves the current patient untouched.
    editor->cmdCancelClick();
    EXPECT_TRUE(editor->Unloaded());
    EXPECT_FALSE(editor->Hidden());
    EXPECT_EQ(Values(current), before);
    EXPECT_EQ(EditorText::Trimmed(current.GetPatientName()), "Current patient");
}

TEST_F(PatientCommandsTest, SavingWithoutPasswordAppendsTheShownDataUnderTheNewName) {
    MakeDatabase({Anna()});
    Open();
    Type("txtLeftThreshold", 2, "45");
    editor->txtCommentsChange("New notes");
    editor->DifficultyListClick(2);
    editor->ShowStatusLineCheckClick(true);
    // The answer is composed as a result text with an empty password, the form the dialog returns.
    services.AnswerNewPatient(NewPatientResult::Compose("", "Eva"));
    editor->cmdSavePatientClick();

    // DialogsShown records one entry per dialog with its password flag, false here because the
    // password tick is off.
    EXPECT_EQ(services.DialogsShown(), std::vector<bool>{false});
    EXPECT_EQ(StoredNames(), (Names{"Anna", "Eva"}));
    const Patient eva = Stored(2);
    EXPECT_EQ(eva.GetLabsThreshSignal(0), 25);
    EXPECT_EQ(eva.GetLabsThreshSignal(2), 45);
    EXPECT_EQ(eva.GetComments(), "New notes");
    EXPECT_EQ(eva.GetCheckNumber(), 256) << "the check number of no password";
    EXPECT_FALSE(eva.GetProtected());
    EXPECT_EQ(eva.GetDifficultyLevel(), 2);
    EXPECT_TRUE(eva.GetShowStatus());
    EXPECT_EQ(Stored(1).GetLabsThreshSignal(2), 10) << "the record shown is left alone";

    // After the save the list is rebuilt and shows the new record.
    ExpectList({"Anna", "Eva"}, "Eva");
    EXPECT_EQ(Controls().PatientList.SelectedEntry, 1) << "the new patient is shown";
    EXPECT_EQ(Controls().PatientIndexLabel.Caption, "2");
    EXPECT_EQ(Box("txtLeftThreshold", 2), "45");
    EXPECT_EQ(Controls().txtComments.Caption, "New notes");
}

TEST_F(PatientCommandsTest, SavingWithPasswordProtectsTheNewPatient) {
    MakeDatabase({Anna()});
    Open();
    editor->PasswordCheckClick(true);
    // The password is given upper-cased, as the dialog produces it; lower-case secret later
    // unlocks the new record.
    services.AnswerNewPatient(NewPatientResult::Compose("SECRET", "Fay"));
    editor->cmdSavePatientClick();

    EXPECT_EQ(services.DialogsShown(), std::vector<bool>{true});
    const Patient fay = Stored(2);
    EXPECT_TRUE(fay.GetProtected());
    EXPECT_TRUE(fay.ValidPassword("SECRET"));
    ExpectList({"Anna", "Fay"}, "Fay");
    EXPECT_FALSE(editor->Editable()) << "the new patient is shown, locked by its password";
    editor->PasswordTextChange("secret");
    editor->cmdEnterPasswordClick();
    EXPECT_TRUE(editor->Editable());
}

TEST_F(PatientCommandsTest, SavingTakesTheAnswerOfTheNewPatientDialog) {
    MakeDatabase({Anna()});
    Open();
    editor->PasswordCheckClick(true);
    // A real NewPatientForm answers here, so the dialog's trimming and upper-casing are covered
    // end to end. The name is trimmed to 31 characters and stored padded to 32, and geheim is
    // stored as GEHEIM.
    services.AnswerNewPatient([](bool AskPassword) {
        NewPatientForm dialog(AskPassword);
        dialog.NewPatientTextChange("  A name of thirty-two characters  ");
        dialog.Password1TextChange("geheim");
        dialog.Password2TextChange("geheim");
        dialog.cmdOKClick();
        EXPECT_TRUE(dialog.Hidden());
        return dialog.ResultText();
    });
    editor->cmdSavePatientClick();
    const Patient saved = Stored(2);
    EXPECT_EQ(saved.GetPatientName(), "A name of thirty-two characters ");
    EXPECT_TRUE(saved.ValidPassword("GEHEIM"));
    ExpectList({"Anna", "A name of thirty-two characters"}, "A name of thirty-two characters");
}

TEST_F(PatientCommandsTest, ACancelledNewPatientDialogAddsNothing) {
    MakeDatabase({Anna()});
    Open();
    Type("txtLeftThreshold", 2, "45");
    // A dialog closed without its buttons leaves a text without separator: also no patient.
    for (const char* answer : {"Cancel", "", "Eva"}) {
        SCOPED_TRACE(answer);
        // Each answer is tried on the same editor, and none of them adds a record or loses the
        // edits.
        services.AnswerNewPatient(answer);
        editor->cmdSavePatientClick();
        EXPECT_EQ(StoredNames(), Names{"Anna"});
        EXPECT_EQ(Box("txtLeftThreshold", 2), "45") << "the edits stay";
    }
}

TEST_F(PatientCommandsTest, SavingAValueOutOfRangeAddsNothingAndAsksNoName) {
    MakeDatabase({Anna()});
    Open();
    // 11 lies outside -10 to 10, so the save stops at the range check before any name is asked
    // for.
    Type("txtBoneLtoL", 4, "11");
    ui.Expect({.Text = "Bone left-to-left must be a number between -10 and 10",
               .Style = 0x10,
               .Title = "Orvik"});
    editor->cmdSavePatientClick();
    EXPECT_TRUE(services.DialogsShown().empty());
    EXPECT_EQ(StoredNames(), Names{"Anna"});
    // The editor asks for focus on the offending box and switches to that box's tab, page 4.
    EXPECT_EQ(editor->FocusRequest(), (ControlAddress{"txtBoneLtoL", 4}));
    EXPECT_EQ(Controls().SSTab1.SelectedEntry, 4) << "the page Transmission";
    EXPECT_EQ(Box("txtBoneLtoL", 4), "11");
}

TEST_F(PatientCommandsTest, AFailedAdditionIsReportedAndTheListRebuilt) {
    MakeDatabase({Anna()});
    Open();
    editor->PatientListChange("Typed");
    FailingFileAccess files;
    // The first opening of the file for writing fails with a disk-full error.
    files.Fail(FailingFileAccess::Step::OpenForWrite, 1, FileErrorNumbers::DiskFull);
    services.AnswerNewPatient(NewPatientResult::Compose("", "Eva"));
    // The disk error asks Yes or No; answering No abandons the addition, which is then reported.
    ui.ExpectDiskError("Disk is full. Continue?", Ui::StyleQuestionYesNo,
                       Ui::ButtonNo);
    ui.ExpectWarning("Error adding new patient to database file");
    editor->cmdSavePatientClick();
    EXPECT_EQ(StoredNames(), Names{"Anna"});
    // The list is rebuilt from the file, which drops the name typed into it.
    ExpectList({"Anna"}, "Anna");
    // No file is left open after the failure.
    EXPECT_EQ(files.OpenFiles(), 0u);
}

TEST_F(PatientCommandsTest, AFileErrorPassedOnUndoesTheSave) {
    MakeDatabase({Anna()});
    Open();
    Type("txtLeftThreshold", 2, "45");
    FailingFileAccess files;
    // A permission error is not offered for retry. It is reported with the file's path and
    // description, and the save is undone.
    files.Fail(FailingFileAccess::Step::OpenForWrite, 1, FileErrorNumbers::PermissionDenied);
    services.AnswerNewPatient(NewPatientResult::Compose("", "Eva"));
    ui.Expect({.Text = "The file " + path + " could not be read or written: " +
                       FileErrorNumbers::Describe(FileErrorNumbers::PermissionDenied) +
                       " (error 70). The file may be incomplete.",
               .Style = 0x10});
    editor->cmdSavePatientClick();
    EXPECT_EQ(StoredNames(), Names{"Anna"});
    EXPECT_EQ(Box("txtLeftThreshold", 2), "45") << "the dialog is as it was before the save";
    // The editor's own patient is still Anna, not Eva.
    EXPECT_EQ(EditorText::Trimmed(editor->EditorPatient().GetPatientName()), "Anna");
}

TEST_F(PatientCommandsTest, DeleteAndUndeleteMarkTheSelectedRecord) {
    MakeDatabase({Anna(), Named("Bert")});
    Open();
    editor->PatientListClick(1);
    // Deleting renames both the list entry and the stored record to <deleted patient>, and the
    // list then shows the first entry.
    editor->cmdDeletePatientClick();
    ExpectList({"Anna", "<deleted patient>"}, "Anna");
    EXPECT_EQ(StoredNames(), (Names{"Anna", "<deleted patient>"}));

    editor->PatientListClick(1);
    // A deleted entry enables only undelete, and a live entry enables only delete.
    EXPECT_TRUE(Controls().cmdUnDeletePatient.Enabled);
    EXPECT_FALSE(Controls().cmdDeletePatient.Enabled);
    editor->cmdUnDeletePatientClick();
    ExpectList({"Anna", "Bert"}, "Anna");
    EXPECT_EQ(StoredNames(), (Names{"Anna", "Bert"}));

    editor->PatientListClick(1);
    EXPECT_TRUE(Controls().cmdDeletePatient.Enabled);
    EXPECT_FALSE(Controls().cmdUnDeletePatient.Enabled);
    editor->cmdDeletePatientClick();
    EXPECT_EQ(StoredNames(), (Names{"Anna", "<deleted patient>"}));
}

TEST_F(PatientCommandsTest, DeleteAndUndeleteNeedASelectedEntry) {
    // The second argument lists the records to store as deleted, here record 2, Bert.
    MakeDatabase({Anna(), Named("Bert")}, {2});
    Open();
    // A name typed into the list leaves no entry selected, so delete refuses.
    editor->PatientListChange("Someone");
    ui.ExpectWarning("Must select patient to delete");
    editor->cmdDeletePatientClick();

    editor->PatientListClick(1);
    editor->PatientListChange("Someone");
    ui.ExpectWarning("Must select patient to undelete");
    editor->cmdUnDeletePatientClick();
    EXPECT_EQ(StoredNames(), (Names{"Anna", "<deleted patient>"}));
    // The typed text stays in the list after both refusals.
    EXPECT_EQ(Controls().PatientList.Caption, "Someone");
}

TEST_F(PatientCommandsTest, MarkingARecordChangedMeanwhileFailsAndShowsTheFile) {
    struct Case {
        const char* Name;
        std::set<std::int16_t> Deleted;
        // Meanwhile marks the same record through a separate Patient before the command runs, so
        // the command finds the record already in the state it would set.
        std::int16_t (Patient::*Meanwhile)(const std::string&, std::int16_t) const;
        void (frmPatient::*Command)();
        Names Listed;
    };
    const Case cases[] = {
        {"delete",
         {},
         &Patient::DeletePatientFromFile,
         &frmPatient::cmdDeletePatientClick,
         {"Anna", "<deleted patient>"}},
        {"undelete",
         {2},
         &Patient::UnDeletePatientFromFile,
         &frmPatient::cmdUnDeletePatientClick,
         {"Anna", "Bert"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MakeDatabase({Anna(), Named("Bert")}, c.Deleted);
        Open();
        editor->PatientListClick(1);
        ASSERT_EQ((Patient().*c.Meanwhile)(path, 2), 0);
        ui.ExpectWarning("Error deleting patient from file");
        (*editor.*c.Command)();
        // After the failure the list is rebuilt from the file and shows the mark made meanwhile.
        ExpectList(c.Listed, "Anna");
    }
}

TEST_F(PatientCommandsTest, EqualisingCopiesTheEarphoneTextsAsTheyStand) {
    MakeDatabase({Anna()});
    Open();
    for (std::int16_t column = 0; column < 8; ++column) {
        // Each column gets a distinct text with a letter in it, so equalising must copy the texts
        // themselves, not parsed numbers.
        const std::string text = std::to_string(column) + "x";
        Type("txtEarphoneLtoL", column, text);
        Type("txtEarphoneRtoR", column, "-" + text);
        Type("txtLearphoneNOHL", column, "1" + text);
        Type("txtRearphoneNOHL", column, "2" + text);
    }
    editor->cmdEqualiseClick();
    for (std::int16_t column = 0; column < 8; ++column) {
        EXPECT_EQ(Box("txtInsertLtoL", column), Box("txtEarphoneLtoL", column));
        EXPECT_EQ(Box("txtInsertRtoR", column), Box("txtEarphoneRtoR", column));
        EXPECT_EQ(Box("txtInsertLtoR", column), "75") << "crossovers are left alone";
        EXPECT_EQ(Box("txtLboneNOHL", column), "0") << "not before the second command";
    }
    // The second command copies the earphone NOHL boxes into the bone NOHL boxes.
    editor->cmdEqualise2Click();
    for (std::int16_t column = 0; column < 8; ++column) {
        EXPECT_EQ(Box("txtLboneNOHL", column), Box("txtLearphoneNOHL", column));
        EXPECT_EQ(Box("txtRboneNOHL", column), Box("txtRearphoneNOHL", column));
    }
    // At OK the trailing letter is dropped when the text is parsed: in column 5, 5x becomes 5, -5x
    // becomes -5, 15x becomes 15 and 25x becomes 25.
    OkForThisRunOnly();
    EXPECT_EQ(current.GetLinsertToL(5), 5);
    EXPECT_EQ(current.GetRinsertToR(5), -5);
    EXPECT_EQ(current.GetLboneNOHL(5), 15);
    EXPECT_EQ(current.GetRboneNOHL(5), 25);
}

} // namespace
