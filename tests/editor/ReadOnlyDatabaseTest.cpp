// The patient editor on a read-only database: it shows and lends its patients, and writes nothing.
#include "PatientEditorTest.h"

namespace {

// Each test starts with the editor opened read-only on two patients: Anna (with a comment) as
// entry 0, and Bert as entry 1. The {2} marks the second patient deleted.
class ReadOnlyDatabaseTest : public PatientEditorTest {
protected:
    void SetUp() override {
        Patient anna = Named("Anna");
        anna.SetComments("Likes tea");
        MakeDatabase({anna, Named("Bert")}, {2});
        // The bytes are read after the file is made but before the editor opens it. Every later
        // comparison against them therefore proves the editor wrote nothing.
        library = TempDirectory::ReadBytes(path);
        Open(DatabaseAccess::ReadOnly);
    }

    // The database file exactly as made, before the editor touched it.
    std::vector<std::byte> library;
};

TEST_F(ReadOnlyDatabaseTest, TheCommandsThatWriteAreClosedAndSayWhyOnEveryEntry) {
    EXPECT_EQ(Controls().Window.Caption, "Patients (case library, read-only)");
    EXPECT_EQ(editor->Access(), DatabaseAccess::ReadOnly);
    // List entries are zero-based: entry 0 is live Anna, entry 1 is deleted Bert. Both must show
    // the same closed write commands.
    for (const std::int16_t entry : {0, 1}) {
        editor->PatientListClick(entry);
        SCOPED_TRACE(Controls().PatientList.Caption);
        EXPECT_TRUE(editor->Editable()) << "shown, and changed for this run only";
        const PatientEditorControls& c = Controls();
        for (const ControlState* writes :
             {&c.cmdSavePatient, &c.cmdDeletePatient, &c.cmdUnDeletePatient}) {
            EXPECT_FALSE(writes->Enabled) << writes->Caption;
            EXPECT_EQ(writes->ToolTip, ReadOnlyDatabaseReason);
        }
        EXPECT_TRUE(c.cmdEqualise.Enabled) << "it changes the boxes, not the file";
        // Copy is open only for entry 0, because entry 1 is the deleted patient.
        EXPECT_EQ(c.cmdCopyTo.Enabled, entry == 0) << "a deleted patient is not copied";
    }
}

TEST_F(ReadOnlyDatabaseTest, AWriteAttemptedAnywayIsRefusedWithoutTouchingTheFile) {
    // Each pair is a list entry and the command to invoke on it. Undelete is tried on entry 1
    // because only a deleted patient could be undeleted.
    const std::vector<std::pair<std::int16_t, void (frmPatient::*)()>> attempts{
        {0, &frmPatient::cmdSavePatientClick},
        {0, &frmPatient::cmdDeletePatientClick},
        {1, &frmPatient::cmdUnDeletePatientClick},
    };
    for (const auto& [entry, command] : attempts) {
        editor->PatientListClick(entry);
        (*editor.*command)(); // no new patient dialog, no message: nothing happens
    }
    // An empty dialog list shows that neither a confirmation nor a refusal message reached the
    // user.
    EXPECT_TRUE(services.DialogsShown().empty());
    EXPECT_EQ(TempDirectory::ReadBytes(path), library);
}

TEST_F(ReadOnlyDatabaseTest, OkMakesAChangedPatientCurrentForThisRunWithoutOfferingASave) {
    Type("txtLeftThreshold", 0, "40");
    editor->txtCommentsChange("Likes coffee");
    // The question and its chosen answer are queued before OK is clicked, since OK asks it. Only
    // the run-only choice and Cancel are offered, never a save.
    ui.Expect({.Text = ChangedRecordQuestion("Anna"),
               .Choice = "Use for this run only",
               .Answers = {"Use for this run only", "Cancel"}});
    editor->cmdOKClick();
    EXPECT_TRUE(editor->Hidden());
    // The stored name is padded to its fixed width, so it is trimmed before comparing.
    EXPECT_EQ(EditorText::Trimmed(current.GetPatientName()), "Anna");
    EXPECT_EQ(current.GetLabsThreshSignal(0), 40);
    // The changed threshold lives only in the current patient; the file bytes still match the
    // original.
    EXPECT_EQ(TempDirectory::ReadBytes(path), library);
}

} // namespace
