// The Disk Error flows of the database operations, driven by a file layer that fails chosen steps.
#include "DatabaseTest.h"
#include "HandMadeFiles.h"

#include "database/DatabaseFormat.h"
#include "base/FileError.h"
#include "database/FileErrorNumbers.h"
#include "database/FileSteps.h"
#include "base/UserInterface.h"
#include "database/FileErrorAction.h"
#include "support/FailingFileAccess.h"
#include "support/UsingFileAccess.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Step = FailingFileAccess::Step;
using namespace FileErrors; using namespace Ui;
namespace Number = FileErrorNumbers;

// This uses the same 32-character padding as names read from the file. Name must be at most 32
// bytes long.
std::string Padded(const std::string& Name) {
    return Name + std::string(32 - Name.size(), ' ');
}

// Each test starts from a two-patient file. Files is a member, so it exists before SetUp runs.
// Tests that count calls therefore take a count first and compare the difference.
class DiskError : public DatabaseTest {
protected:
    void SetUp() override { MakeFile(2); }

    FailingFileAccess Files;
};

TEST_F(DiskError, RetryRepeatsTheFailedStep) {
    const int readsBefore = Files.Calls(Step::Read);
    // The second read fails two times. Each failure asks once, and Ok repeats the same read.
    // Counting makes its usual 4 reads plus 2 repeats, still gives 2 and leaves no file open.
    Files.Fail(Step::Read, 2, Number::DeviceIoError, 2);
    Ui.ExpectDiskError("Internal disk error", StyleExclamationOkCancel, ButtonOk);
    Ui.ExpectDiskError("Internal disk error", StyleExclamationOkCancel, ButtonOk);
    EXPECT_EQ(Patient().GetNumberOfPatients(Path), 2);
    EXPECT_EQ(Files.Calls(Step::Read) - readsBefore, 4 + 2);
    EXPECT_EQ(Files.OpenFiles(), 0u);
}

TEST_F(DiskError, RetriedOpenThenSucceeds) {
    const int opensBefore = Files.Calls(Step::OpenForRead);
    // The first open fails with file not found. Retry opens again, which succeeds, so there are
    // two opens and the read completes.
    Files.Fail(Step::OpenForRead, 1, Number::FileNotFound);
    Ui.ExpectDiskError("File not found", StyleExclamationRetryCancel, ButtonRetry);
    Patient patient;
    ASSERT_EQ(patient.ReadPatientFromFile(Path, 2), 0);
    EXPECT_EQ(patient.GetPatientName(), Padded("Patient 2"));
    EXPECT_EQ(Files.Calls(Step::OpenForRead) - opensBefore, 2);
}

// Every step of reading a patient, given up, fails the read, leaves the patient as it was and
// closes the file.
TEST_F(DiskError, CancelFailsTheReadAndClosesTheFile) {
    struct Case {
        Step Which;
        int Occurrence;
    };
    // Reads: header prefix, header body, settings prefix, settings, index prefix, entries, record
    // prefix, fixed part, rest.
    const Case cases[] = {{Step::OpenForRead, 1}, {Step::Read, 1}, {Step::Read, 4}, {Step::Read, 6},
                          {Step::Read, 7},        {Step::Read, 9}, {Step::Close, 1}};
    // A fresh FailingFileAccess for each case counts occurrences from that case's own calls. By
    // the list above, read 1 is the header prefix, 4 the settings, 6 the entries, 7 the record
    // prefix and 9 the rest.
    for (const Case& failure : cases) {
        FailingFileAccess files;
        files.Fail(failure.Which, failure.Occurrence, Number::PathNotFound);
        Ui.ExpectDiskError("Path does not exist", StyleExclamationRetryCancel, ButtonCancel);
        Patient patient;
        EXPECT_EQ(patient.ReadPatientFromFile(Path, 2), -1) << failure.Occurrence;
        // The name is checked only when the failure comes before the close. Every case must still
        // return -1 and leave no file open.
        if (failure.Which != Step::Close) {
            EXPECT_EQ(patient.GetPatientName(), Padded("Default patient")) << failure.Occurrence;
        }
        EXPECT_EQ(files.OpenFiles(), 0u);
    }
}

TEST_F(DiskError, YesOnAFullDiskPassesTheErrorOn) {
    const std::vector<std::byte> before = FileBytes();
    Files.Fail(Step::Write, 2, Number::DiskFull); // the record
    Ui.ExpectDiskError("Disk is full. Continue?", StyleQuestionYesNo, ButtonYes);
    // Yes on the full-disk question neither retries nor fails quietly. A FileError carrying the
    // number, the path and a description comes out of AddPatientToFile, the file is closed and the
    // count stays 2.
    try {
        Patient().AddPatientToFile(Path);
        ADD_FAILURE() << "the disk-full error was not passed on";
    } catch (const FileError& error) {
        EXPECT_EQ(error.ErrorNumber(), Number::DiskFull);
        EXPECT_EQ(error.Path(), Path);
        EXPECT_EQ(error.Description(), "disk full");
    }
    EXPECT_EQ(Files.OpenFiles(), 0u);
    EXPECT_EQ(HandMadeFiles::Int16At(FileBytes(), HandMadeFiles::PatientCountOffset), 2);
}

// A change is on the disk once its flush succeeded: a close that fails after it reports nothing,
// so that the user does not add the same patient again. Closing a file only read is still a
// step the user is asked about.
TEST_F(DiskError, AFailingCloseAfterAFlushIsNoFailure) {
    // Every close fails. Two closes of files that were only read each ask exactly once, answered
    // Ok. The close after the flush asks nothing, as Pending 0 confirms, and the append counts as
    // done with 3 patients.
    Files.FailAlways(Step::Close, Number::DeviceIoError);
    for (int readPhase = 0; readPhase < 2; ++readPhase) {
        Ui.ExpectDiskError("Internal disk error", StyleExclamationOkCancel, ButtonOk);
    }
    EXPECT_EQ(Patient().AddPatientToFile(Path), 0);
    EXPECT_EQ(Ui.Pending(), 0u);
    EXPECT_EQ(HandMadeFiles::Int16At(FileBytes(), HandMadeFiles::PatientCountOffset), 3);
}

TEST_F(DiskError, AFailingFlushFailsTheAppendBeforeTheCount) {
    // The first flush fails and Cancel gives up. The append returns -1, the stored count stays 2
    // and no file is left open.
    Files.Fail(Step::Flush, 1, Number::DeviceIoError);
    Ui.ExpectDiskError("Internal disk error", StyleExclamationOkCancel, ButtonCancel);
    EXPECT_EQ(Patient().AddPatientToFile(Path), -1);
    EXPECT_EQ(HandMadeFiles::Int16At(FileBytes(), HandMadeFiles::PatientCountOffset), 2);
    EXPECT_EQ(Files.OpenFiles(), 0u);
}

// Another program holding the file longer than the wait is put to the user as a file already
// open; Cancel gives up and changes nothing.
TEST_F(DiskError, AFileHeldElsewhereIsAFileAlreadyOpen) {
    const std::vector<std::byte> before = FileBytes();
    // This is a system file access with a 20 ms lock wait, installed for the rest of the test. An
    // exclusive lock held by a second handle makes each operation give up quickly and ask.
    const std::unique_ptr<FileAccess> impatient =
        MakeSystemFileAccess(std::chrono::milliseconds{20});
    const UsingFileAccess installed(*impatient);
    FileAccess::Handle elsewhere = FileAccess::NoHandle;
    ASSERT_EQ(impatient->Lock(Path, FileAccess::LockKind::Exclusive, elsewhere), 0);
    for (int operation = 0; operation < 2; ++operation) {
        Ui.ExpectDiskError("File is already open", StyleExclamationRetryCancel, ButtonCancel);
    }
    EXPECT_EQ(Patient().AddPatientToFile(Path), -1);
    EXPECT_EQ(Patient().DeletePatientFromFile(Path, 1), -1);
    EXPECT_EQ(FileBytes(), before);
    // Once the other handle is closed, the same delete succeeds.
    EXPECT_EQ(impatient->Close(elsewhere), 0);
    EXPECT_EQ(Patient().DeletePatientFromFile(Path, 1), 0);
}

TEST_F(DiskError, NoOnAFullDiskFailsTheAppend) {
    // The first write fails with disk full. No gives up, so the append returns -1 and the file is
    // closed.
    Files.Fail(Step::Write, 1, Number::DiskFull);
    Ui.ExpectDiskError("Disk is full. Continue?", StyleQuestionYesNo, ButtonNo);
    EXPECT_EQ(Patient().AddPatientToFile(Path), -1);
    EXPECT_EQ(Files.OpenFiles(), 0u);
}

TEST_F(DiskError, ErrorsWithoutAQuestionArePassedOnAtOnce) {
    // Permission denied comes with no question, so each writing operation throws FileError at
    // once. No message box is announced, so any box shown would fail the test. Reading is not
    // affected, and the count is still 2.
    Files.FailAlways(Step::OpenForWrite, Number::PermissionDenied)
        .FailAlways(Step::CreateNew, Number::PermissionDenied);
    const Patient patient;
    EXPECT_THROW(patient.DeletePatientFromFile(Path, 1), FileError);
    EXPECT_THROW(patient.AddPatientToFile(Path), FileError);
    EXPECT_THROW(patient.WriteFileIndex(Directory.File("new.dat")), FileError);
    EXPECT_THROW(patient.SavePatient(Directory.File("dump.bin")), FileError);
    EXPECT_EQ(Files.OpenFiles(), 0u);
    EXPECT_EQ(patient.GetNumberOfPatients(Path), 2);
}

TEST_F(DiskError, DumpAsksNothingAndPassesEveryErrorOn) {
    // SavePatient has no question even for disk full. The error is thrown and no message box is
    // expected.
    Files.Fail(Step::Write, 1, Number::DiskFull);
    EXPECT_THROW(Patient().SavePatient(Directory.File("dump.bin")), FileError);
    EXPECT_EQ(Files.OpenFiles(), 0u);
}

// Whichever write of an append is given up, every earlier patient stays readable and unchanged,
// the count is unchanged, and the next append succeeds.
TEST_F(DiskError, InterruptedAppendLeavesEarlierPatientsIntact) {
    const std::vector<std::byte> before = FileBytes();
    // Each pass restores the two-patient file and fails a different write of the append. A fresh
    // failing layer is used each time, so occurrence counts start again.
    for (const int write : {1, 2, 3}) {
        WriteFile(before);
        FailingFileAccess files;
        files.Fail(Step::Write, write, Number::DeviceIoError);
        Ui.ExpectDiskError("Internal disk error", StyleExclamationOkCancel, ButtonCancel);
        Patient patient;
        patient.SetPatientName("Interrupted");
        EXPECT_EQ(patient.AddPatientToFile(Path), -1) << "write " << write;
        EXPECT_EQ(files.OpenFiles(), 0u);

        const std::vector<std::byte> image = FileBytes();
        // The comparison starts at byte 804, where the records begin. The front is checked through
        // the count and the reads that follow.
        EXPECT_TRUE(std::equal(before.begin() + 804, before.end(), image.begin() + 804))
            << "write " << write;
        EXPECT_EQ(patient.GetNumberOfPatients(Path), 2);
        for (const std::int16_t number : {1, 2}) {
            Patient read;
            ASSERT_EQ(read.ReadPatientFromFile(Path, number), 0);
            EXPECT_EQ(read.GetPatientName(), Padded("Patient " + std::to_string(number)));
        }
        // With the failure used up, the same patient appends as number 3 and reads back by name.
        ASSERT_EQ(patient.AddPatientToFile(Path), 0);
        Patient third;
        ASSERT_EQ(third.ReadPatientFromFile(Path, 3), 0);
        EXPECT_EQ(third.GetPatientName(), Padded("Interrupted"));
    }
}

// A new file is built beside the old one and renamed over it: given up at any of its steps,
// creating leaves the old file as it was and nothing beside it.
TEST_F(DiskError, CreatingGivenUpLeavesTheOldFileWhole) {
    const std::vector<std::byte> before = FileBytes();
    // CreateNew, Write, Flush and Rename are each failed once and answered Cancel. The old file
    // keeps its bytes, and the directory holds only that one file, so no half-built file is left
    // beside it.
    for (const Step step : {Step::CreateNew, Step::Write, Step::Flush, Step::Rename}) {
        FailingFileAccess files;
        files.Fail(step, 1, Number::PathNotFound);
        Ui.ExpectDiskError("Path does not exist", StyleExclamationRetryCancel, ButtonCancel);
        EXPECT_EQ(Patient().WriteFileIndex(Path), -1);
        EXPECT_EQ(files.OpenFiles(), 0u);
        EXPECT_EQ(FileBytes(), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Directory.Path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
    ASSERT_EQ(Patient().WriteFileIndex(Path), 0);
    // The successful create yields DatabaseFormat::EmptyFile(), the same 804-byte empty layout
    // checked in the file tests.
    EXPECT_EQ(FileBytes(), DatabaseFormat::EmptyFile());
}

TEST_F(DiskError, TruncatedRecordIsAReadPastTheEndAndYieldsNothing) {
    std::vector<std::byte> image = FileBytes();
    // Cutting 100 bytes off the end shortens the last record, so reading patient 2 runs past the
    // end. Retry reads again and hits the same end, and Cancel then gives up.
    image.resize(image.size() - 100);
    WriteFile(image);
    Ui.ExpectDiskError("An attempt was made to read past the end of file",
                       StyleExclamationRetryCancel, ButtonRetry);
    Ui.ExpectDiskError("An attempt was made to read past the end of file",
                       StyleExclamationRetryCancel, ButtonCancel);
    Patient patient;
    patient.SetComments("mine");
    EXPECT_EQ(patient.ReadPatientFromFile(Path, 2), -1);
    // A failed read changes nothing in the patient. The name stays the default and the comments
    // set earlier stay.
    EXPECT_EQ(patient.GetPatientName(), Padded("Default patient"));
    EXPECT_EQ(patient.GetComments(), "mine");
    EXPECT_EQ(Files.OpenFiles(), 0u);
}

TEST_F(DiskError, TruncatedFrontCannotBeCounted) {
    std::vector<std::byte> image = FileBytes();
    // Ten bytes are less than the front, so counting reads past the end. After Cancel the header
    // warning follows and the count is 0.
    image.resize(10);
    WriteFile(image);
    Ui.ExpectDiskError("An attempt was made to read past the end of file",
                       StyleExclamationRetryCancel, ButtonCancel);
    Ui.ExpectWarning("Error reading database file header");
    EXPECT_EQ(Patient().GetNumberOfPatients(Path), 0);
}

// Skip is an action the wrapper knows although the question never offers it.
TEST(FileStepsSkip, SkippedStepsGoOnAndLeaveTheBufferAsItWas) {
    TempDirectory directory;
    const std::string path = directory.File("skip.bin");
    TempDirectory::WriteBytes(path, std::vector<std::byte>(4, std::byte{1}));
    FailingFileAccess files;
    files.Fail(Step::Read, 1, Number::DeviceIoError).Fail(Step::Write, 1, Number::DiskFull);
    // The action callback always answers Skip. A skipped step returns false and goes on without
    // repeating, leaving the buffer's 9s in place. The next read no longer fails and fills the
    // buffer with the file's 1s.
    FileSteps steps(path, [](std::int16_t) { return FileActionSkip; });
    ASSERT_TRUE(steps.OpenForRead());
    std::array<std::byte, 4> buffer{std::byte{9}, std::byte{9}, std::byte{9}, std::byte{9}};
    EXPECT_FALSE(steps.Read(0, buffer));
    EXPECT_EQ(buffer[0], std::byte{9});
    EXPECT_TRUE(steps.Read(0, buffer));
    EXPECT_EQ(buffer[0], std::byte{1});
    ASSERT_TRUE(steps.OpenForWrite());
    // The skipped write also returns false, yet the file still closes normally afterwards.
    EXPECT_FALSE(steps.Write(0, buffer));
    EXPECT_TRUE(steps.Close());
    EXPECT_EQ(files.OpenFiles(), 0u);
}

TEST(FileStepsSkip, ObjectClosesItsFileWhenItGoes) {
    TempDirectory directory;
    const std::string path = directory.File("open.bin");
    FailingFileAccess files;
    {
        // The file is opened and never closed explicitly. Leaving the scope must close it, which
        // the open count shows.
        FileSteps steps(path);
        ASSERT_TRUE(steps.OpenForWrite());
        EXPECT_EQ(files.OpenFiles(), 1u);
    }
    EXPECT_EQ(files.OpenFiles(), 0u);
}

} // namespace
