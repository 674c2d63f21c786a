// Opening the editor, the patient list and showing the selected patient.
#include "PatientEditorTest.h"
#include "database/FileErrorNumbers.h"
#include "support/FailingFileAccess.h"

#include <filesystem>

namespace {

using Names = std::vector<std::string>;

// Fixture adding a small class database and a check of the state the editor falls back to when no
// patient can be shown.
class PatientListTest : public PatientEditorTest {
protected:
    // Anna gets non-default values in several fields so that showing her can be told apart from
    // showing the default patient, and Dora's name is padded with blanks so the list is seen to
    // trim names.
    void MakeClass() {
        Patient anna = Named("Anna");
        anna.SetLabsThreshSignal(0, 25);
        anna.SetLcentMaskSlope(1, 1.0f);
        anna.SetComments("Likes tea");
        anna.SetDifficultyLevel(2);
        anna.SetShowStatus(true);
        // The numbers in the deleted set count records from 1, so {3} marks Cleo deleted and the
        // list shows her as "<deleted patient>".
        MakeDatabase({anna, Named("Bert"), Named("Cleo"), Named("  Dora  ")}, {3});
    }
    // The fallback is a single "Default patient" entry, selected, with no records counted and
    // every parameter equal to a fresh Patient. Editing and Save stay available, while Delete and
    // Undelete are both off.
    void ExpectDefaultPatientAlone() {
        EXPECT_EQ(Controls().PatientList.Entries, Names{"Default patient"});
        EXPECT_EQ(Controls().PatientList.SelectedEntry, 0);
        EXPECT_EQ(Controls().PatientList.Caption, "Default patient");
        EXPECT_EQ(editor->RecordCount(), 0);
        EXPECT_EQ(Values(editor->EditorPatient()), Values(Patient()));
        EXPECT_EQ(Box("txtRightThreshold", 0), "30");
        EXPECT_TRUE(editor->Editable());
        EXPECT_TRUE(Controls().cmdSavePatient.Enabled);
        EXPECT_FALSE(Controls().cmdDeletePatient.Enabled) << "no record stands behind the entry";
        EXPECT_FALSE(Controls().cmdUnDeletePatient.Enabled);
    }
};

// Opening selects entry 0 and the first page, and the boxes show Anna's stored values. Columns she
// never had set keep the defaults, e.g. left threshold column 1 shows 10.
TEST_F(PatientListTest, OpeningListsEveryRecordAndShowsTheFirstOnThePatientPage) {
    MakeClass();
    Open();
    EXPECT_EQ(Controls().Window.Caption, "Patients");
    EXPECT_EQ(Controls().PatientList.Entries, (Names{"Anna", "Bert", "<deleted patient>", "Dora"}));
    EXPECT_EQ(editor->RecordCount(), 4);
    EXPECT_EQ(Controls().PatientList.SelectedEntry, 0);
    EXPECT_EQ(Controls().PatientList.Caption, "Anna");
    EXPECT_EQ(Controls().PatientIndexLabel.Caption, "1");
    EXPECT_EQ(Controls().SSTab1.Entries, (Names{"Patient", "Thresholds", "Periph masking",
                                                "Central masking", "Transmission", "NOHL"}));
    EXPECT_EQ(Controls().SSTab1.SelectedEntry, 0);

    EXPECT_EQ(Controls().DifficultyList.Entries, (Names{"Low", "Medium", "High"}));
    // Anna's stored difficulty 2 selects the third entry, "High", so the level is used directly as
    // the list index.
    EXPECT_EQ(Controls().DifficultyList.SelectedEntry, 2);
    EXPECT_TRUE(Controls().ShowStatusLineCheck.Checked);
    EXPECT_FALSE(Controls().PasswordCheck.Checked);
    EXPECT_EQ(Controls().txtComments.Caption, "Likes tea");
    EXPECT_EQ(Box("txtLeftThreshold", 0), "25");
    EXPECT_EQ(Box("txtLeftThreshold", 1), "10");
    // Slopes are shown with two decimals: the 1.0f set in column 1 appears as "1.00".
    EXPECT_EQ(Box("txtLeftCentralSlope", 0), "0.20");
    EXPECT_EQ(Box("txtLeftCentralSlope", 1), "1.00");
    EXPECT_EQ(Box("txtEarphoneLtoR", 7), "60");

    EXPECT_TRUE(editor->Editable());
    EXPECT_TRUE(Controls().cmdSavePatient.Enabled);
    EXPECT_TRUE(Controls().cmdDeletePatient.Enabled);
    EXPECT_FALSE(Controls().cmdUnDeletePatient.Enabled);
    EXPECT_FALSE(editor->Hidden());
    EXPECT_FALSE(editor->Unloaded());
}

// A second LoadForm on an open editor must not append the three difficulty names again. It also
// resets the earlier list selection and tab, returning to patient 1 and page 0.
TEST_F(PatientListTest, ARepeatedLoadKeepsThreeDifficultiesAndShowsTheFirstPatientAgain) {
    MakeClass();
    Open();
    editor->PatientListClick(1);
    editor->SSTab1Click(4);
    editor->LoadForm();
    EXPECT_EQ(Controls().DifficultyList.Entries, (Names{"Low", "Medium", "High"}));
    EXPECT_EQ(Controls().PatientList.Entries.size(), 4u);
    EXPECT_EQ(Controls().PatientList.Caption, "Anna");
    EXPECT_EQ(Controls().SSTab1.SelectedEntry, 0);
}

// Edits not yet applied to the boxes, the comments and the password are dropped on selecting
// another entry, because the controls are refilled from that record. Returning to Anna shows her
// stored 25, not the typed 99.
TEST_F(PatientListTest, SelectingAnEntryShowsItsRecordAndDropsEditsNotApplied) {
    MakeClass();
    Open();
    Type("txtLeftThreshold", 0, "99");
    editor->txtCommentsChange("Edited");
    editor->PasswordTextChange("typed");
    editor->PatientListClick(1);
    EXPECT_EQ(Controls().PatientList.Caption, "Bert");
    EXPECT_EQ(Controls().PatientIndexLabel.Caption, "2");
    EXPECT_EQ(Box("txtLeftThreshold", 0), "10");
    EXPECT_EQ(Controls().PasswordText.Caption, "");
    // Bert was made by Named only, so his difficulty is a fresh Patient's, shown here as entry 1.
    EXPECT_EQ(Controls().DifficultyList.SelectedEntry, 1);

    editor->PatientListClick(0);
    EXPECT_EQ(Box("txtLeftThreshold", 0), "25");
    EXPECT_EQ(Controls().txtComments.Caption, "Likes tea");
}

// Entry 2 is Cleo, deleted by MakeClass. Delete and Undelete are offered one at a time, depending
// on whether the selected record is deleted.
TEST_F(PatientListTest, ADeletedEntryOffersUndeleteAndAnyOtherDelete) {
    MakeClass();
    Open();
    editor->PatientListClick(2);
    EXPECT_EQ(Controls().PatientList.Caption, "<deleted patient>");
    EXPECT_TRUE(Controls().cmdUnDeletePatient.Enabled);
    EXPECT_FALSE(Controls().cmdDeletePatient.Enabled);
    editor->PatientListClick(3);
    EXPECT_EQ(Controls().PatientList.Caption, "Dora");
    EXPECT_FALSE(Controls().cmdUnDeletePatient.Enabled);
    EXPECT_TRUE(Controls().cmdDeletePatient.Enabled);
}

// PatientListChange with the text of the selected entry keeps the selection. Any other text clears
// it to NoIndex, while the boxes keep showing the same patient.
TEST_F(PatientListTest, TypingIntoTheListLineLeavesNoEntrySelected) {
    MakeClass();
    Open();
    editor->PatientListChange("Anna"); // what a toolkit echoes after a selection
    EXPECT_EQ(Controls().PatientList.SelectedEntry, 0);
    editor->PatientListChange("Anna B.");
    EXPECT_EQ(Controls().PatientList.SelectedEntry, NoIndex);
    EXPECT_EQ(Controls().PatientList.Caption, "Anna B.");
    EXPECT_EQ(Box("txtLeftThreshold", 0), "25") << "the patient stays shown";
}

// Both cases must give the fallback without any message box. The file is removed at the start of
// each pass, so the second case really starts with no file.
TEST_F(PatientListTest, AFileWithoutPatientsShowsTheDefaultPatientWithoutAWord) {
    struct Case {
        const char* Name;
        bool FileMade;
    };
    for (const Case& c : {Case{"empty file, as File New leaves it", true},
                          Case{"file that does not exist", false}}) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove(path);
        if (c.FileMade) {
            // With no patients, MakeDatabase writes only the file index.
            MakeDatabase({});
        }
        Open();
        ExpectDefaultPatientAlone();
        EXPECT_EQ(Controls().PatientIndexLabel.Caption, "1");
        EXPECT_TRUE(ui.Shown().empty());
    }
}

TEST_F(PatientListTest, ARecordThatCannotBeReadEndsTheListButNotTheEditor) {
    MakeDatabase({Named("Anna"), Named("Bert"), Named("Cleo")});
    // Cutting 100 bytes off the end leaves the last record incomplete.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 100); // Cleo cut short
    // The messages are queued before Open because loading shows them. The scripted Cancel declines
    // the retry, then a warning names patient 3, and the list ends at the records read so far.
    ui.ExpectDiskError("An attempt was made to read past the end of file",
                       Ui::StyleExclamationRetryCancel, Ui::ButtonCancel);
    ui.ExpectWarning("Error reading patient 3 from database file");
    Open();
    EXPECT_EQ(Controls().PatientList.Entries, (Names{"Anna", "Bert"}));
    EXPECT_EQ(editor->RecordCount(), 2);
    EXPECT_EQ(Controls().PatientList.Caption, "Anna");
    EXPECT_TRUE(editor->Editable());
    editor->PatientListClick(1);
    EXPECT_EQ(Controls().PatientList.Caption, "Bert");
}

// The patients behind an unreadable one stay in reach, each shown under its own number.
TEST_F(PatientListTest, ARecordThatCannotBeReadIsPassedOver) {
    MakeDatabase({Named("Anna"), Named("Bert"), Named("Cleo")});
    std::vector<std::byte> bytes = TempDirectory::ReadBytes(path);
    bytes[804 + 560] = std::byte{0}; // the tag of Bert's record
    TempDirectory::WriteBytes(path, bytes);
    // The damaged record gives an index warning and then a read warning, yet loading goes on past
    // it.
    ui.ExpectWarning("Internal error in file index");
    ui.ExpectWarning("Error reading patient 2 from database file");
    Open();
    // Entry numbers and record numbers part here: entry 1 is Cleo, while the index label keeps her
    // file number 3.
    EXPECT_EQ(Controls().PatientList.Entries, (Names{"Anna", "Cleo"}));
    EXPECT_EQ(editor->RecordCount(), 2);
    editor->PatientListClick(1);
    EXPECT_EQ(Controls().PatientList.Caption, "Cleo");
    EXPECT_EQ(Controls().PatientIndexLabel.Caption, "3");
    EXPECT_EQ(EditorText::Trimmed(editor->EditorPatient().GetPatientName()), "Cleo");
    // Deleting loads the list again, so the same two warnings come back. The delete hits record 3,
    // Cleo, not the second record in the file, as the read-back confirms.
    ui.ExpectWarning("Internal error in file index");
    ui.ExpectWarning("Error reading patient 2 from database file");
    editor->cmdDeletePatientClick();
    EXPECT_EQ(Controls().PatientList.Entries, (Names{"Anna", "<deleted patient>"}));
    Patient third;
    ASSERT_EQ(third.ReadPatientFromFile(path, 3), 0);
    EXPECT_EQ(EditorText::Trimmed(third.GetPatientName()), "<deleted patient>");
}

// When the only record cannot be read, the editor keeps the default patient. The threshold 70
// would make any partly read value fail the comparison in ExpectDefaultPatientAlone.
TEST_F(PatientListTest, AFirstRecordThatCannotBeReadLeavesTheDefaultPatient) {
    Patient damaged = Named("Anna");
    damaged.SetLabsThreshSignal(0, 70);
    MakeDatabase({damaged});
    std::vector<std::byte> bytes = TempDirectory::ReadBytes(path);
    bytes[804] = std::byte{0}; // the tag of the first record, which begins behind the index
    TempDirectory::WriteBytes(path, bytes);
    ui.ExpectWarning("Internal error in file index");
    ui.ExpectWarning("Error reading patient 1 from database file");
    Open();
    ExpectDefaultPatientAlone();
}

// Every open for reading fails with permission denied. The message names the path, the described
// error and its number in stop style. The editor still builds the difficulty list, the tab and the
// comments frame, and OpenFiles shows no handle is left open.
TEST_F(PatientListTest, AFileThatCannotBeOpenedLeavesTheDefaultPatientNotAHalfBuiltEditor) {
    MakeClass();
    FailingFileAccess files;
    files.FailAlways(FailingFileAccess::Step::OpenForRead, FileErrorNumbers::PermissionDenied);
    ui.Expect({.Text = "The file " + path + " could not be read or written: " +
                       FileErrorNumbers::Describe(FileErrorNumbers::PermissionDenied) +
                       " (error 70). The file may be incomplete.",
               .Style = Ui::StyleStopOk});
    Open();
    ExpectDefaultPatientAlone();
    EXPECT_EQ(Controls().DifficultyList.Entries, (Names{"Low", "Medium", "High"}));
    EXPECT_EQ(Controls().SSTab1.SelectedEntry, 0);
    EXPECT_TRUE(Controls().CommentsFrame.Visible);
    EXPECT_EQ(files.OpenFiles(), 0u);
}

// Difficulty 7 has no list entry, so nothing is selected. An OK with no change copies the stored 7
// unchanged and asks nothing. After reopening, clicking entry 0 counts as a change, so OK asks the
// changed-record question and stores 0.
TEST_F(PatientListTest, AStoredDifficultyWithoutAnEntrySelectsNoneAndIsKept) {
    Patient odd = Named("Odd");
    odd.SetDifficultyLevel(7);
    MakeDatabase({odd});
    Open();
    EXPECT_EQ(Controls().DifficultyList.SelectedEntry, NoIndex);
    editor->cmdOKClick();
    EXPECT_EQ(current.GetDifficultyLevel(), 7);

    Open();
    editor->DifficultyListClick(0);
    OkForThisRunOnly();
    EXPECT_EQ(current.GetDifficultyLevel(), 0);
}

// Fixed controls are found by name alone, while a parameter box array needs a column. A name-only
// lookup gives null, and each (name, column) pair gives the very ControlState held in
// ParameterBoxes.
TEST_F(PatientListTest, EveryControlIsFoundByName) {
    MakeDatabase({Named("Anna")});
    Open();
    const ControlList list = editor->ListControls();
    for (const char* name :
         {"frmPatient", "cmdOK", "cmdCancel", "SSTab1", "PatientList", "PatientIndexLabel",
          "PasswordCheck", "PasswordText", "cmdEnterPassword", "DifficultyList",
          "ShowStatusLineCheck", "CommentsFrame", "txtComments", "cmdSavePatient",
          "cmdDeletePatient", "cmdUnDeletePatient", "cmdEqualise", "cmdEqualise2"}) {
        EXPECT_NE(list.Find(name), nullptr) << name;
    }
    for (std::size_t row = 0; row < ParameterRowCount; ++row) {
        const char* name = ParameterRows()[row].BoxName;
        EXPECT_EQ(list.Find(name), nullptr) << "a box needs its column";
        for (std::int16_t column = 0; column < 8; ++column) {
            EXPECT_EQ(list.Find(name, column),
                      &Controls().ParameterBoxes[row][static_cast<std::size_t>(column)])
                << name << column;
        }
    }
    EXPECT_EQ(list.Find("cmdSavePatient")->Caption, "&Save as new patient");
    EXPECT_EQ(list.Find("cmdSavePatient")->ToolTip, "Add current data as new patient");
}

// An unknown box array, column 8 of the 0 to 7 columns, or a list entry past the single one are
// each reported as undone. The list selection stays at entry 0.
TEST_F(PatientListTest, AnEventForABoxThereIsNotIsReportedAndUndone) {
    MakeDatabase({Named("Anna")});
    Open();
    const std::string undone = "The last action could not be completed and was undone: ";
    ui.Expect({.Text = undone + "no parameter row has the boxes txtNoSuchRow", .Style = 0x10});
    Type("txtNoSuchRow", 0, "1");
    ui.Expect({.Text = undone + "option 8 of an array of 8", .Style = 0x10});
    Type("txtLeftThreshold", 8, "1");
    ui.Expect({.Text = undone + "option 3 of an array of 1", .Style = 0x10});
    editor->PatientListClick(3);
    EXPECT_EQ(Controls().PatientList.SelectedEntry, 0);
}

} // namespace
