/*
 * Tests the console's File and Edit menu commands against real database files in the per-test
 * program directory. It covers creating the default database at start-up, New, Open, Save As, the
 * patient editor, the commands closed during an exam, and the file-type choices of the dialogs.
 * Helpers build a database of named patients, some of them optionally deleted, and read the names
 * back trimmed of padding. Failures of the file layer are injected with FailingFileAccess. Each
 * message box a test expects is queued on the scripted interface, with its text, style and answer,
 * before the command that shows it.
 */
#include "ConsoleTest.h"
#include "support/FailingFileAccess.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// Drops trailing spaces only. For an empty or all-space name, find_last_not_of gives npos, and
// npos + 1 wraps to 0, so the whole string is erased; for "Anna" plus 28 spaces it erases from
// index 4.
std::string Trimmed(std::string Name) {
    Name.erase(Name.find_last_not_of(' ') + 1);
    return Name;
}

// A database file holding patients of these names, the numbers in Deleted marked deleted.
void MakeDatabase(const std::string& Path, const Names& PatientNames,
                  const std::set<std::int16_t>& Deleted = {}) {
    // One Patient object is reused, so patients are numbered 1, 2, 3 in list order; deletions come
    // after all additions so their numbers refer to that order.
    Patient patient;
    // ASSERT in a void helper returns only from the helper, not from the calling test.
    ASSERT_EQ(patient.WriteFileIndex(Path), 0);
    for (const std::string& name : PatientNames) {
        patient.SetPatientName(name);
        ASSERT_EQ(patient.AddPatientToFile(Path), 0);
    }
    for (const std::int16_t number : Deleted) {
        ASSERT_EQ(patient.DeletePatientFromFile(Path, number), 0);
    }
}

Names PatientNames(const std::string& Path) {
    Patient patient;
    Names names;
    const std::int16_t count = patient.GetNumberOfPatients(Path);
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    for (std::int16_t number = 1; number <= count; ++number) {
        EXPECT_EQ(patient.ReadPatientFromFile(Path, number), 0);
        names.push_back(Trimmed(patient.GetPatientName()));
    }
    return names;
}

class FileCommandsTest : public ConsoleTest {
protected:
    std::string ProgramDirectory() const { return programDirectory.Path().string() + "/"; }
    std::string DefaultDatabase() const { return ProgramDirectory() + "OrvikData.dat"; }
    const std::string& Caption() const { return Controls().Window.Caption; }

    // Makes Name in the program directory the current database through File Open.
    void OpenDatabase(const std::string& Name) {
        services.ChooseFile(ProgramDirectory(), Name);
        form.mnuFileOPenClick();
    }
    // New asks this only when the current file exists; the text names the full current path, so it
    // must be queued while that path is current.
    void ExpectNewQuestion(std::int16_t Answer) {
        ui.Expect({.Text = form.DatabasePath() +
                           " already exists. Are you sure you wish to delete entire filing system?",
                   .Style = 0x104, // Yes and No, No the default
                   .Title = "Orvik",
                   .Answer = Answer});
    }
};

// The fixture's form has already run start-up, which created the default database holding one
// unprotected patient whose password is MOLTA.
TEST_F(FileCommandsTest, StartUpCreatesTheDefaultDatabaseBesideTheProgramOnce) {
    EXPECT_EQ(form.DatabaseDirectory(), ProgramDirectory());
    EXPECT_EQ(form.DatabaseFileName(), "OrvikData.dat");
    EXPECT_EQ(form.DatabasePath(), DefaultDatabase());
    EXPECT_EQ(PatientNames(DefaultDatabase()), Names{"Default patient"});
    Patient stored;
    ASSERT_EQ(stored.ReadPatientFromFile(DefaultDatabase(), 1), 0);
    EXPECT_TRUE(stored.ValidPassword("MOLTA"));
    EXPECT_FALSE(stored.GetProtected());

    // Replacing the file and starting a second console shows that start-up leaves an existing
    // database alone and loads no patient from it.
    MakeDatabase(DefaultDatabase(), {"Anna", "Bert"});
    AudiometerMainForm secondStart(services);
    EXPECT_EQ(PatientNames(DefaultDatabase()), (Names{"Anna", "Bert"}));
    EXPECT_EQ(Trimmed(secondStart.CurrentPatient().GetPatientName()), "Default patient")
        << "nothing is read at start-up";
}

// The file a first start has always written: the default patient with the program's key.
std::vector<std::byte> FirstStartBytes(const TempDirectory& Scratch) {
    // Built in the caller's scratch directory with the calls a first start is expected to make, so
    // the bytes can be compared with what a start writes.
    const std::string path = Scratch.File("reference.dat");
    Patient patient;
    patient.SetCheckNumber("MOLTA");
    patient.WriteFileIndex(path);
    patient.AddPatientToFile(path);
    return TempDirectory::ReadBytes(path);
}

TEST_F(FileCommandsTest, WithoutTheDatabaseBesideTheProgramTheUserDirectoryGetsIt) {
    struct Case {
        const char* Name;
        const char* Variable;
        std::string Directory;
    };
    const std::string temp = programDirectory.Path().string();
    // Each row points one variable at temp/data: XDG_DATA_HOME gets orvik appended directly, HOME
    // gets .local/share/orvik.
    const Case cases[] = {
        {"XDG_DATA_HOME set", "XDG_DATA_HOME", temp + "/data/orvik/"},
        {"XDG_DATA_HOME unset", "HOME", temp + "/data/.local/share/orvik/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh program directory per row, because the fixture's own program directory already
        // holds the default database and would keep it.
        TempDirectory program;
        FakeConsoleServices installed(program.Path().string());
        installed.SetEnvironment(c.Variable, temp + "/data");
        const AudiometerMainForm console(installed);
        EXPECT_EQ(console.DatabaseDirectory(), c.Directory);
        EXPECT_EQ(TempDirectory::ReadBytes(console.DatabasePath()), FirstStartBytes(program));
        EXPECT_FALSE(fs::exists(program.File("OrvikData.dat"))) << "nothing beside the program";
    }
}

TEST_F(FileCommandsTest, ADatabaseBesideTheProgramStaysTheDefault) {
    MakeDatabase(DefaultDatabase(), {"Anna"});
    const std::vector<std::byte> before = TempDirectory::ReadBytes(DefaultDatabase());
    // XDG_DATA_HOME is set, yet the database beside the program wins and the data directory is
    // never made.
    services.SetEnvironment("XDG_DATA_HOME", programDirectory.File("data"));
    const AudiometerMainForm console(services);
    EXPECT_EQ(console.DatabasePath(), DefaultDatabase());
    EXPECT_EQ(TempDirectory::ReadBytes(DefaultDatabase()), before);
    EXPECT_FALSE(fs::exists(programDirectory.File("data")));
}

TEST_F(FileCommandsTest, AUserDirectoryThatCannotBeMadeIsToldAndNothingIsWritten) {
    TempDirectory program;
    TempDirectory data;
    // A plain file stands where XDG_DATA_HOME points, so the orvik directory beneath it cannot be
    // created and the system reports Not a directory.
    std::ofstream(data.File("blocked")) << "a file where a directory should go";
    FakeConsoleServices installed(program.Path().string());
    installed.SetEnvironment("XDG_DATA_HOME", data.File("blocked"));
    const std::string directory = data.File("blocked") + "/orvik/";
    ui.Expect({.Text = "The patient database cannot be created in " + directory +
                       " (Not a directory). Use File, Open or File, Save As to choose another "
                       "file.",
               .Style = Ui::StyleExclamationOk});
    const AudiometerMainForm console(installed);
    // The path still points into the unusable directory and the program directory gets nothing, so
    // File, Open or Save As is needed before anything can be stored.
    EXPECT_EQ(console.DatabasePath(), directory + "OrvikData.dat");
    EXPECT_EQ(Trimmed(console.Controls().Window.Caption), "Default patient");
    EXPECT_EQ(std::distance(fs::directory_iterator(program.Path()), fs::directory_iterator()), 0);
    EXPECT_TRUE(fs::is_regular_file(data.File("blocked")));
}

TEST_F(FileCommandsTest, NewAnsweredNoLeavesTheFileAlone) {
    MakeDatabase(DefaultDatabase(), {"Anna"});
    ExpectNewQuestion(Ui::ButtonNo);
    form.mnuFileNewClick();
    EXPECT_EQ(PatientNames(DefaultDatabase()), Names{"Anna"});
}

TEST_F(FileCommandsTest, NewAnsweredYesEmptiesTheCurrentFileAndKeepsThePatientInMemory) {
    // The name in memory is changed first to show that New empties only the file.
    form.CurrentPatient().SetPatientName("Tested now");
    ExpectNewQuestion(Ui::ButtonYes);
    form.mnuFileNewClick();
    EXPECT_EQ(PatientNames(DefaultDatabase()), Names{});
    EXPECT_EQ(form.DatabasePath(), DefaultDatabase());
    EXPECT_EQ(Trimmed(form.CurrentPatient().GetPatientName()), "Tested now");
}

TEST_F(FileCommandsTest, NewOnAMissingFileCreatesItWithoutAsking) {
    // other.dat does not exist; Open accepts it because it only chooses the path, and New then
    // creates it without asking.
    OpenDatabase("other.dat");
    form.mnuFileNewClick();
    EXPECT_TRUE(fs::exists(ProgramDirectory() + "other.dat"));
    EXPECT_EQ(PatientNames(ProgramDirectory() + "other.dat"), Names{});
}

TEST_F(FileCommandsTest, OpenStartsAtTheCurrentFileAndACancelChangesNothing) {
    // The dialog starts at the current file's name and directory with the dat extension;
    // cancelling leaves the path unchanged.
    services.CancelDialog();
    form.mnuFileOPenClick();
    ASSERT_EQ(services.OpenDialogs().size(), 1u);
    EXPECT_EQ(services.OpenDialogs()[0].FileName, "OrvikData.dat");
    EXPECT_EQ(services.OpenDialogs()[0].Directory, ProgramDirectory());
    EXPECT_EQ(services.OpenDialogs()[0].Extension, "dat");
    EXPECT_EQ(form.DatabasePath(), DefaultDatabase());
}

TEST_F(FileCommandsTest, OpenOnlyChoosesTheFile) {
    TempDirectory elsewhere;
    MakeDatabase(elsewhere.File("class.dat"), {"Anna"});
    services.ChooseFile(elsewhere.Path().string() + "/", "class.dat");
    form.mnuFileOPenClick();
    EXPECT_EQ(form.DatabaseDirectory(), elsewhere.Path().string() + "/");
    EXPECT_EQ(form.DatabaseFileName(), "class.dat");
    EXPECT_EQ(form.DatabasePath(), elsewhere.File("class.dat"));
    EXPECT_EQ(Caption(), "Default patient");
    EXPECT_EQ(Trimmed(form.CurrentPatient().GetPatientName()), "Default patient");
}

TEST_F(FileCommandsTest, OpenRefusesAFileThatIsNotAPatientDatabaseAndKeepsTheCurrentOne) {
    MakeDatabase(ProgramDirectory() + "sound.dat", {"Anna"});
    std::vector<std::byte> newer = TempDirectory::ReadBytes(ProgramDirectory() + "sound.dat");
    newer[28] = std::byte{5}; // the settings' record version
    // The rows are a fixed byte pattern, an empty file, a valid file cut to its first 22 bytes,
    // and the altered copy; each must be refused with its own reason while the default stays
    // current.
    std::vector<std::byte> randomBytes(2000);
    // Computed rather than drawn at random, so every run writes the same bytes.
    for (std::size_t i = 0; i < randomBytes.size(); ++i) {
        randomBytes[i] = static_cast<std::byte>((i * 7919u + 13u) % 251u);
    }
    const std::vector<std::byte> sound = TempDirectory::ReadBytes(ProgramDirectory() + "sound.dat");
    const struct {
        const char* Name;
        std::vector<std::byte> Bytes;
        const char* Problem;
    } refused[] = {
        {"random.dat", randomBytes, "it is not an Orvik patient database"},
        {"empty.dat", {}, "it is not an Orvik patient database"},
        {"cut.dat", {sound.begin(), sound.begin() + 22}, "it is not an Orvik patient database"},
        {"newer.dat", newer, "it was written in a newer format (version 5) than this program reads"},
    };
    for (const auto& file : refused) {
        SCOPED_TRACE(file.Name);
        TempDirectory::WriteBytes(ProgramDirectory() + file.Name, file.Bytes);
        ui.ExpectWarning("The file " + ProgramDirectory() + file.Name +
                         " cannot be opened as a patient database: " + file.Problem +
                         ". The current database is still " + DefaultDatabase() + ".");
        OpenDatabase(file.Name);
        EXPECT_EQ(form.DatabasePath(), DefaultDatabase());
    }
    // After all the refusals a valid file is still accepted.
    OpenDatabase("sound.dat");
    EXPECT_EQ(form.DatabasePath(), ProgramDirectory() + "sound.dat");
}

TEST_F(FileCommandsTest, SaveAsCopiesTheLivePatientsAndMakesTheCopyCurrent) {
    // Patient 2, Bert, is marked deleted and must be left out of the copy.
    MakeDatabase(ProgramDirectory() + "class.dat", {"Anna", "Bert", "Cleo"}, {2});
    OpenDatabase("class.dat");
    services.ChooseFile(ProgramDirectory(), "copy.dat");
    form.mnuFileSaveAsClick();
    ASSERT_EQ(services.SaveDialogs().size(), 1u);
    // The save dialog opens in the current directory with no file name proposed.
    EXPECT_EQ(services.SaveDialogs()[0].FileName, "");
    EXPECT_EQ(services.SaveDialogs()[0].Directory, ProgramDirectory());
    EXPECT_EQ(PatientNames(ProgramDirectory() + "copy.dat"), (Names{"Anna", "Cleo"}));
    EXPECT_EQ(form.DatabasePath(), ProgramDirectory() + "copy.dat");
    EXPECT_EQ(form.DatabaseFileName(), "copy.dat");
    EXPECT_EQ(Trimmed(form.CurrentPatient().GetPatientName()), "Default patient")
        << "the patient under test is not swapped for the last one copied";
}

TEST_F(FileCommandsTest, SaveAsRefusesToCopyTheCurrentFileOntoItself) {
    MakeDatabase(DefaultDatabase(), {"Anna"});
    // Two spellings of the current file, one with different letter case and one with ./ in the
    // directory; both are caught as the same file.
    const std::pair<std::string, std::string> sameFile[] = {
        {ProgramDirectory(), "ORVIKDATA.DAT"},
        {ProgramDirectory() + "./", "OrvikData.dat"},
    };
    for (const auto& [directory, name] : sameFile) {
        SCOPED_TRACE(directory + name);
        services.ChooseFile(directory, name);
        ui.ExpectWarning("Cannot over-write current database file");
        form.mnuFileSaveAsClick();
        EXPECT_EQ(PatientNames(DefaultDatabase()), Names{"Anna"});
        EXPECT_EQ(form.DatabasePath(), DefaultDatabase());
    }
}

TEST_F(FileCommandsTest, SaveAsOfAMissingFileMakesAnEmptyCopy) {
    OpenDatabase("missing.dat");
    services.ChooseFile(ProgramDirectory(), "copy.dat");
    form.mnuFileSaveAsClick();
    EXPECT_EQ(PatientNames(ProgramDirectory() + "copy.dat"), Names{});
    EXPECT_EQ(form.DatabasePath(), ProgramDirectory() + "copy.dat");
}

TEST_F(FileCommandsTest, SaveAsCancelledChangesNothing) {
    services.CancelDialog();
    form.mnuFileSaveAsClick();
    EXPECT_FALSE(fs::exists(ProgramDirectory() + "copy.dat"));
    EXPECT_EQ(form.DatabasePath(), DefaultDatabase());
}

// An unreadable patient is passed over so that the others are saved; the copy, lacking it, does
// not become current.
TEST_F(FileCommandsTest, SaveAsPassesOverAPatientThatCannotBeRead) {
    // After the damaged record, two warnings come in order, the index error and then the error for
    // patient 2; the copy gets patients 1 and 3, and the source stays current.
    const std::string source = ProgramDirectory() + "class.dat";
    MakeDatabase(source, {"Anna", "Bert", "Cleo"});
    std::vector<std::byte> image = TempDirectory::ReadBytes(source);
    image[804 + 560] = std::byte{0}; // the tag of Bert's record
    TempDirectory::WriteBytes(source, image);
    OpenDatabase("class.dat");
    services.ChooseFile(ProgramDirectory(), "copy.dat");
    ui.ExpectWarning("Internal error in file index");
    ui.ExpectWarning("Error reading patient 2 from database file");
    form.mnuFileSaveAsClick();
    EXPECT_EQ(PatientNames(ProgramDirectory() + "copy.dat"), (Names{"Anna", "Cleo"}));
    EXPECT_EQ(form.DatabasePath(), source);
}

TEST_F(FileCommandsTest, SaveAsOfAFileWhoseHeaderCannotBeReadMakesNoCopy) {
    const std::string source = ProgramDirectory() + "class.dat";
    MakeDatabase(source, {"Anna"});
    OpenDatabase("class.dat");
    // Replaced after Open accepted it, so only Save As meets the damage and no copy is made.
    TempDirectory::WriteBytes(source, std::vector<std::byte>(900, std::byte{7})); // damaged since
    services.ChooseFile(ProgramDirectory(), "copy.dat");
    ui.ExpectWarning("Internal error in file index");
    ui.ExpectWarning("Error reading database file header");
    form.mnuFileSaveAsClick();
    EXPECT_FALSE(fs::exists(ProgramDirectory() + "copy.dat"));
    EXPECT_EQ(form.DatabasePath(), source);
}

// A copy that cannot be made leaves the file of the chosen name as it was and the old one current.
TEST_F(FileCommandsTest, SaveAsThatCannotWriteTheCopyChangesNothing) {
    MakeDatabase(ProgramDirectory() + "class.dat", {"Anna"});
    MakeDatabase(ProgramDirectory() + "copy.dat", {"Kept"});
    OpenDatabase("class.dat");
    // Each step is failed in turn; after every failure the test checks that copy.dat still holds
    // Kept and that no copy.dat.new remains.
    for (const auto step : {FailingFileAccess::Step::CreateNew, FailingFileAccess::Step::Write,
                            FailingFileAccess::Step::Rename}) {
        services.ChooseFile(ProgramDirectory(), "copy.dat");
        FailingFileAccess files;
        // Write is failed on its second call and the other steps on their first, all with code 57.
        files.Fail(step, step == FailingFileAccess::Step::Write ? 2 : 1, 57);
        // Cancel is the answer to the disk-error box; only a failed write adds a warning naming
        // patient 1.
        ui.ExpectDiskError("Internal disk error", Ui::StyleExclamationOkCancel,
                           Ui::ButtonCancel);
        if (step == FailingFileAccess::Step::Write) {
            ui.ExpectWarning("Error writing patient 1 from database file");
        }
        form.mnuFileSaveAsClick();
        EXPECT_EQ(form.DatabasePath(), ProgramDirectory() + "class.dat");
        EXPECT_EQ(PatientNames(ProgramDirectory() + "copy.dat"), Names{"Kept"});
        EXPECT_FALSE(fs::exists(ProgramDirectory() + "copy.dat.new"));
    }
}

// When the look-up fails, the form cannot tell whether the file exists. The first start finds a
// file present and leaves its bytes untouched after a single file-layer call; the second has none
// and still creates nothing.
TEST_F(FileCommandsTest, StartUpThatCannotTellWhetherTheDatabaseIsThereCreatesNothing) {
    MakeDatabase(DefaultDatabase(), {"Anna", "Bert"});
    const std::vector<std::byte> before = TempDirectory::ReadBytes(DefaultDatabase());
    FailingFileAccess files;
    files.Fail(FailingFileAccess::Step::LookUp, 1, 57);
    ui.ExpectDiskError("Internal disk error", Ui::StyleExclamationOkCancel,
                       Ui::ButtonCancel);
    const AudiometerMainForm secondStart(services);
    EXPECT_EQ(TempDirectory::ReadBytes(DefaultDatabase()), before);
    EXPECT_EQ(files.Calls(), 1) << "nothing but the look-up";

    fs::remove(DefaultDatabase());
    files.Fail(FailingFileAccess::Step::LookUp, 1, 57);
    ui.ExpectDiskError("Internal disk error", Ui::StyleExclamationOkCancel,
                       Ui::ButtonCancel);
    const AudiometerMainForm thirdStart(services);
    EXPECT_FALSE(fs::exists(DefaultDatabase())) << "only a file known to be absent is created";
}

TEST_F(FileCommandsTest, NewThatCannotTellWhetherTheFileIsThereDoesNothing) {
    MakeDatabase(DefaultDatabase(), {"Anna"});
    FailingFileAccess files;
    files.Fail(FailingFileAccess::Step::LookUp, 1, 57);
    ui.ExpectDiskError("Internal disk error", Ui::StyleExclamationOkCancel,
                       Ui::ButtonCancel);
    form.mnuFileNewClick();
    EXPECT_EQ(PatientNames(DefaultDatabase()), Names{"Anna"});
}

// Error 61 is answered Yes at the disk-error box, and a stop box naming the copy and the error
// follows; the old file stays current.
TEST_F(FileCommandsTest, AFileErrorPassedOnIsShownAndTheOldFileStaysCurrent) {
    MakeDatabase(ProgramDirectory() + "class.dat", {"Anna"});
    OpenDatabase("class.dat");
    services.ChooseFile(ProgramDirectory(), "copy.dat");
    FailingFileAccess files;
    files.Fail(FailingFileAccess::Step::Write, 1, 61);
    ui.ExpectDiskError("Disk is full. Continue?", Ui::StyleQuestionYesNo,
                       Ui::ButtonYes);
    ui.Expect({.Text = "The file " + ProgramDirectory() +
                       "copy.dat could not be read or written: disk full (error 61). The file "
                       "may be incomplete.",
               .Style = Ui::StyleStopOk,
               .Title = "Orvik"});
    form.mnuFileSaveAsClick();
    EXPECT_EQ(form.DatabasePath(), ProgramDirectory() + "class.dat");
}

TEST_F(FileCommandsTest, ThePatientEditorDecidesTheStatusLineAndTheCaption) {
    // A press and release first, so the status label has a presentation's text to show.
    PressSignal();
    form.cmdSignalPresentMouseUp();
    const Patient* edited = nullptr;
    std::string editedDatabase;
    bool showStatus = true;
    // The fake editor records the patient and database it got, then sets the name and ShowStatus
    // from showStatus, which decides the label's visibility afterwards.
    services.PatientEditor = [&](Patient& Current, const std::string& Database) {
        edited = &Current;
        editedDatabase = Database;
        Current.SetPatientName(showStatus ? "Anna" : "Bert");
        Current.SetShowStatus(showStatus);
    };
    form.mnuEditPatientsClick();
    // The editor works on the form's own patient object, compared by address.
    EXPECT_EQ(edited, &form.CurrentPatient());
    EXPECT_EQ(editedDatabase, form.DatabasePath());
    EXPECT_TRUE(Controls().StatusLabel.Visible);
    EXPECT_EQ(Controls().StatusLabel.Caption, "Heard on left") << "the last presentation's text";
    EXPECT_EQ(Caption(), "Anna");

    EXPECT_EQ(form.CurrentPatient().GetPatientName(), "Anna" + std::string(28, ' '))
        << "the stored name keeps its padding; the caption goes without";

    showStatus = false;
    form.mnuEditPatientsClick();
    EXPECT_FALSE(Controls().StatusLabel.Visible);
    EXPECT_EQ(Caption(), "Bert");
}

TEST_F(FileCommandsTest, AnExamClosesTheCommandsThatChangePatientOrDatabaseAndNoOther) {
    MakeDatabase(ProgramDirectory() + "class.dat", {"Anna"});
    // Starting an exam hides the status label and disables the five commands that change patient
    // or database, while exit, level step, linked frequencies and advanced options stay enabled.
    Patient examinee;
    examinee.SetPatientName("Exam");
    examinee.SetShowStatus(true);
    ScriptedRandom examDraws;
    form.StartExam(examinee, examDraws, "Exam");
    const ConsoleControls& controls = Controls();
    EXPECT_FALSE(controls.StatusLabel.Visible);
    for (const ControlState* closed :
         {&controls.mnuEditPatients, &controls.mnuFileNew, &controls.mnuFileOPen,
          &controls.mnuFileOpenCaseLibrary, &controls.mnuFileSaveAs}) {
        EXPECT_FALSE(closed->Enabled) << closed->Caption;
    }
    for (const ControlState* open : {&controls.mnuFileExit, &controls.mnu1dBsteps,
                                     &controls.mnuFrequenciesLinked, &controls.mnuOptionsAdvanced}) {
        EXPECT_TRUE(open->Enabled) << open->Caption;
    }

    // A command reached all the same (a shortcut, a stale menu) asks nothing and changes nothing.
    services.ChooseFile(ProgramDirectory(), "class.dat");
    form.mnuFileNewClick();
    form.mnuFileOPenClick();
    form.mnuFileSaveAsClick();
    form.mnuFileOpenCaseLibraryClick();
    // No dialog opened, so the file choice queued above is still waiting; the path and the exam
    // patient are unchanged.
    EXPECT_TRUE(services.OpenDialogs().empty());
    EXPECT_TRUE(services.SaveDialogs().empty());
    EXPECT_EQ(form.DatabasePath(), DefaultDatabase());
    EXPECT_EQ(Trimmed(form.CurrentPatient().GetPatientName()), "Exam");
    form.mnu1dBstepsClick();
    EXPECT_TRUE(controls.mnu1dBsteps.Checked) << "the level step is the trainee's to choose";

    // Ending the exam reopens the five commands and shows the status again, because the exam
    // patient stays current and has ShowStatus set.
    form.EndExam();
    for (const ControlState* reopened :
         {&controls.mnuEditPatients, &controls.mnuFileNew, &controls.mnuFileOPen,
          &controls.mnuFileOpenCaseLibrary, &controls.mnuFileSaveAs}) {
        EXPECT_TRUE(reopened->Enabled) << reopened->Caption;
    }
    EXPECT_TRUE(controls.StatusLabel.Visible) << "the patient that stays current shows its status";
    // Takes the choice queued during the exam, which no command used.
    form.mnuFileOPenClick();
    EXPECT_EQ(form.DatabasePath(), ProgramDirectory() + "class.dat");
}

TEST(FileDialogTest, OffersFilesOfTheExtensionFirstThenAllFiles) {
    // The extension's own filter comes first and the all-files filter second.
    const auto choices = FileTypeChoices("dat");
    EXPECT_EQ(choices[0].Caption, "dat files (*.dat)");
    EXPECT_EQ(choices[0].Pattern, "*.dat");
    EXPECT_EQ(choices[1].Caption, "All Files (*.*)");
    EXPECT_EQ(choices[1].Pattern, "*.*");
}

// About and Exit act only through the services; Exit marks the program ended rather than ending
// the test process.
TEST_F(FileCommandsTest, ExitAndAboutAreTheServicesWork) {
    form.mnuHelpAboutClick();
    EXPECT_EQ(services.AboutBoxesShown(), 1);
    EXPECT_FALSE(services.ProgramEnded());
    form.mnuFileExitClick();
    EXPECT_TRUE(services.ProgramEnded());
}

} // namespace
