// File, Open case library: the installed library as the current database, read-only.
#include "ConsoleTest.h"

#include "database/DatabaseAccess.h"

#include <filesystem>

namespace {

// Fixture for the case library, which is written into the per-test program directory beside the
// default database made at start-up.
class CaseLibraryTest : public ConsoleTest {
protected:
    // Ends in a separator because the form's DatabaseDirectory is compared against it in that
    // form.
    std::string ProgramDirectory() const { return programDirectory.Path().string() + "/"; }
    // Where the build puts the library: beside the program.
    std::string Library() const { return ProgramDirectory() + "OrvikCases.dat"; }
    const std::string& Caption() const { return Controls().Window.Caption; }

    // Writes the file's index and then adds one patient named Anna. ASSERT stops only this helper
    // if either call returns non-zero.
    void InstallLibrary() {
        ASSERT_EQ(Patient().WriteFileIndex(Library()), 0);
        Patient anna;
        anna.SetPatientName("Anna");
        ASSERT_EQ(anna.AddPatientToFile(Library()), 0);
    }
    // Checks that the form is on a writable database of the user's, whose caption carries no
    // read-only suffix.
    void ExpectOwnDatabase(const std::string& Path) {
        EXPECT_EQ(form.DatabasePath(), Path);
        EXPECT_EQ(form.Access(), DatabaseAccess::Writable);
        EXPECT_EQ(Caption(), "Default patient");
    }
};

TEST_F(CaseLibraryTest, TheLibraryBecomesTheCurrentDatabaseReadOnlyUntilAnotherFileIsChosen) {
    InstallLibrary();
    // A byte snapshot taken before any command, compared at the end to show that nothing wrote to
    // the library.
    const std::vector<std::byte> library = TempDirectory::ReadBytes(Library());
    EXPECT_EQ(Controls().mnuFileOpenCaseLibrary.Caption, "Open &case library");
    form.mnuFileOpenCaseLibraryClick();
    EXPECT_EQ(form.DatabaseDirectory(), ProgramDirectory());
    EXPECT_EQ(form.DatabaseFileName(), "OrvikCases.dat");
    EXPECT_EQ(form.DatabasePath(), Library());
    EXPECT_EQ(form.Access(), DatabaseAccess::ReadOnly);
    EXPECT_EQ(Caption(), "Default patient (case library, read-only)");

    std::string edited;
    // The fake editor records the database it was handed and renames the patient, so the caption
    // check shows that the form took up the change.
    services.PatientEditor = [&](Patient& Current, const std::string& Database) {
        edited = Database;
        Current.SetPatientName("Anna");
    };
    form.mnuEditPatientsClick();
    EXPECT_EQ(edited, Library());
    EXPECT_EQ(services.EditorAccess(), DatabaseAccess::ReadOnly);
    // While the library is read-only, the editor is offered a copy destination; after a writable
    // file is opened below, the proposal is empty.
    EXPECT_EQ(services.EditorCopyProposal(), ProgramDirectory() + "OrvikData.dat")
        << "the database the library was opened from";
    EXPECT_EQ(Caption(), "Anna (case library, read-only)");

    // File, Open chooses a file of the user's, writable as ever.
    services.ChooseFile(ProgramDirectory(), "OrvikData.dat");
    // Choosing the default database drops both the read-only access and the caption suffix, while
    // the patient edited in memory keeps its name.
    form.mnuFileOPenClick();
    EXPECT_EQ(form.Access(), DatabaseAccess::Writable);
    EXPECT_EQ(Caption(), "Anna");
    form.mnuEditPatientsClick();
    EXPECT_EQ(services.EditorAccess(), DatabaseAccess::Writable);
    EXPECT_EQ(services.EditorCopyProposal(), "");
    // The library is unchanged after being opened and edited read-only.
    EXPECT_EQ(TempDirectory::ReadBytes(Library()), library);
}

// However it is reached, the library is never written: File, Open on its file opens it read-only.
TEST_F(CaseLibraryTest, TheLibraryOpenedByFileOpenIsReadOnlyToo) {
    InstallLibrary();
    services.ChooseFile(ProgramDirectory(), "OrvikCases.dat");
    form.mnuFileOPenClick();
    EXPECT_EQ(form.DatabasePath(), Library());
    EXPECT_EQ(form.Access(), DatabaseAccess::ReadOnly);
    EXPECT_EQ(Caption(), "Default patient (case library, read-only)");
}

TEST_F(CaseLibraryTest, ALibraryThatCannotBeOpenedIsToldAndTheDatabaseStays) {
    // Captured before the attempts because each warning must name the database that stays current.
    const std::string database = form.DatabasePath();
    const struct {
        const char* Name;
        std::vector<std::byte> Library; // empty: not installed
        std::string Told;
    } cases[] = {
        {"not installed",
         {},
         "The case library is not installed with this copy of Orvik. The current database is "
         "still " +
             database + "."},
        {"not a database", std::vector<std::byte>(900, std::byte{'x'}),
         "The file " + Library() +
             " cannot be opened as a patient database: it is not an Orvik "
             "patient database. The current database is still " +
             database + "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The first row writes nothing, so the library is absent; the second puts 900 bytes of 'x'
        // in its place.
        if (!c.Library.empty()) {
            TempDirectory::WriteBytes(Library(), c.Library);
        }
        // Queued before the click that should raise it.
        ui.ExpectWarning(c.Told);
        form.mnuFileOpenCaseLibraryClick();
        ExpectOwnDatabase(database);
    }
}

TEST_F(CaseLibraryTest, NewIsRefusedOnTheLibraryAndSaveAsMakesAWritableCopy) {
    InstallLibrary();
    const std::vector<std::byte> library = TempDirectory::ReadBytes(Library());
    form.mnuFileOpenCaseLibraryClick();
    // File, New is refused with this warning and leaves the library's bytes alone; Save As below
    // then writes a writable copy and makes it current.
    ui.ExpectWarning("The case library is read-only: File, New cannot empty it. Use File, Open to "
                     "choose a database of your own, or File, Save As to make one from the case "
                     "library.");
    form.mnuFileNewClick();
    EXPECT_EQ(TempDirectory::ReadBytes(Library()), library);

    services.ChooseFile(ProgramDirectory(), "mine.dat");
    form.mnuFileSaveAsClick();
    ExpectOwnDatabase(ProgramDirectory() + "mine.dat");
    // The copy holds the library's single patient.
    EXPECT_EQ(Patient().GetNumberOfPatients(form.DatabasePath()), 1);
    EXPECT_EQ(TempDirectory::ReadBytes(Library()), library);
}

} // namespace
