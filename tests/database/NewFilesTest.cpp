// New database files are built aside and put in place whole: the permissions of the file they
// replace, read-only files refused, and a file made elsewhere meanwhile never replaced.
#include "DatabaseTest.h"

#include "database/DatabaseCreation.h"
#include "database/DatabaseFormat.h"
#include "base/FileError.h"
#include "database/FileErrorNumbers.h"
#include "base/UserInterface.h"
#include "database/FilePaths.h"
#include "support/FailingFileAccess.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Step = FailingFileAccess::Step;

class NewFiles : public DatabaseTest {
protected:
    // Counts every entry in the temporary directory; a count of 1 shows that no side file was left
    // behind.
    std::size_t FilesInDirectory() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(Directory.Path()), fs::directory_iterator()));
    }
};

TEST_F(NewFiles, ANewFileKeepsThePermissionsOfTheOneItReplaces) {
    MakeFile(2);
    // The new file must carry 0640 over from the file it replaces.
    fs::permissions(Path, fs::perms(0640));
    ASSERT_EQ(Patient().WriteFileIndex(Path), 0);
    EXPECT_EQ(fs::status(Path).permissions(), fs::perms(0640));
    // WriteFileIndex leaves exactly the empty database image.
    EXPECT_EQ(FileBytes(), DatabaseFormat::EmptyFile());
    EXPECT_EQ(FilesInDirectory(), 1u);
}

TEST_F(NewFiles, AReadOnlyFileIsRefusedAndKept) {
    MakeFile(2);
    const std::vector<std::byte> before = FileBytes();
    fs::permissions(Path, fs::perms(0444));
    try {
        Patient().WriteFileIndex(Path);
        // Reached only if WriteFileIndex returns instead of throwing FileError.
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const FileError& error) {
        EXPECT_EQ(error.ErrorNumber(), FileErrorNumbers::PermissionDenied);
        EXPECT_EQ(error.Path(), Path);
    }
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(FilesInDirectory(), 1u);
}

TEST_F(NewFiles, AOnePatientFileIsCompleteOrNotThere) {
    Patient patient;
    patient.SetPatientName("Only");
    ASSERT_EQ(patient.StorePatient(Path), 0);
    Patient read;
    ASSERT_EQ(read.RestorePatient(Path), 0);
    EXPECT_EQ(read.GetPatientName().substr(0, 4), "Only");

    const std::string other = Directory.File("other.dat");
    FailingFileAccess files;
    files.Fail(Step::Write, 2, FileErrorNumbers::DeviceIoError); // the record
    // Cancel abandons the store, so it returns -1, no file named other.dat appears, and only the
    // first database remains.
    Ui.ExpectDiskError("Internal disk error", Ui::StyleExclamationOkCancel,
                       Ui::ButtonCancel);
    EXPECT_EQ(patient.StorePatient(other), -1);
    EXPECT_FALSE(fs::exists(other));
    EXPECT_EQ(FilesInDirectory(), 1u);
}

TEST_F(NewFiles, CreatingWhereAFileIsLeavesThatFileAlone) {
    MakeFile(2);
    const std::vector<std::byte> before = FileBytes();
    // An existing file counts as done: 0 is returned and its bytes are untouched.
    EXPECT_EQ(DatabaseCreation::CreateIfAbsent(Path, Patient()), 0);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(FilesInDirectory(), 1u);

    const std::string fresh = Directory.File("fresh.dat");
    ASSERT_EQ(DatabaseCreation::CreateIfAbsent(fresh, Patient()), 0);
    // A newly created file holds one patient.
    EXPECT_EQ(Patient().GetNumberOfPatients(fresh), 1);
}

TEST_F(NewFiles, LookingUpTellsAbsentFromCouldNotTell) {
    using FilePaths::FileLookup;
    MakeFile(0);
    EXPECT_EQ(FilePaths::LookUpFile(Path), FileLookup::Present);
    EXPECT_EQ(FilePaths::LookUpFile(Directory.File("missing.dat")), FileLookup::Absent);
    // A directory is Present to LookUpFile, although FileExists rejects directories.
    EXPECT_EQ(FilePaths::LookUpFile(Directory.Path().string()), FileLookup::Present);

    FailingFileAccess files;
    files.Fail(Step::LookUp, 1, FileErrorNumbers::DeviceIoError, 3);
    // Two failed look-ups ask: Ok retries, then Cancel gives up with Unknown. A third failure
    // reaches FileExists, which returns false without a box, and the look-up after that succeeds.
    Ui.ExpectDiskError("Internal disk error", Ui::StyleExclamationOkCancel,
                       Ui::ButtonOk);
    Ui.ExpectDiskError("Internal disk error", Ui::StyleExclamationOkCancel,
                       Ui::ButtonCancel);
    EXPECT_EQ(FilePaths::LookUpFile(Directory.File("missing.dat")), FileLookup::Unknown);
    EXPECT_FALSE(FilePaths::FileExists(Path)) << "a failed look-up finds nothing";
    EXPECT_TRUE(FilePaths::FileExists(Path));
}

} // namespace
