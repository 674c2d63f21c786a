// The operating system's file layer: error numbers and positioned reads and writes.
#include "database/FileAccess.h"
#include "database/FileErrorNumbers.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

namespace Number = FileErrorNumbers;

// Several errno values share one number: ENOSPC and EDQUOT both give 61, EACCES and EPERM both
// give 70, and EROFS, EISDIR and EINVAL all give 75. Describe has text for known numbers and falls
// back to "file error N" for unknown ones, as 999 shows.
TEST(SystemFileAccess, MapsErrnoOntoTheErrorNumbers) {
    struct Mapping {
        int Errno;
        std::int16_t ErrorNumber;
    };
    const Mapping mappings[] = {
        {ENOENT, 53},       {ENOTDIR, 76}, {ENOSPC, 61}, {EDQUOT, 61}, {EIO, 57},
        {ENAMETOOLONG, 64}, {EBADF, 52},   {ENXIO, 68},  {EMFILE, 67}, {EACCES, 70},
        {EPERM, 70},        {EROFS, 75},   {EISDIR, 75}, {EINVAL, 75},
    };
    for (const Mapping& mapping : mappings) {
        EXPECT_EQ(ErrorNumberOfErrno(mapping.Errno), mapping.ErrorNumber) << mapping.Errno;
    }
    EXPECT_EQ(Number::Describe(70), "permission denied");
    EXPECT_EQ(Number::Describe(999), "file error 999");
}

// Files is the shared system layer. Each test gets a fresh temporary directory in which Path does
// not yet exist, and Handle starts at NoHandle so that a failed open can be seen to leave it
// unset.
class SystemFiles : public ::testing::Test {
protected:
    FileAccess& Files = SystemFileAccess();
    TempDirectory Directory;
    const std::string Path = Directory.File("file.bin");
    FileAccess::Handle Handle = FileAccess::NoHandle;
};

TEST_F(SystemFiles, OpeningReportsMissingFilesAndDirectories) {
    EXPECT_EQ(Files.OpenForRead(Path, Handle), Number::FileNotFound);
    EXPECT_EQ(Handle, FileAccess::NoHandle);
    // A missing directory on the way is PathNotFound, not FileNotFound, and so is a path that runs
    // through a regular file, as the next check shows.
    EXPECT_EQ(Files.OpenForWrite(Directory.File("no/such/dir/x"), Handle), Number::PathNotFound);
    TempDirectory::WriteBytes(Path, {});
    EXPECT_EQ(Files.OpenForRead(Path + "/inside", Handle), Number::PathNotFound);
    EXPECT_EQ(Files.Delete(Directory.File("missing")), Number::FileNotFound);
}

// Worked through: eight bytes of 1, then 2s at offsets 2–3 and 10–11. Writes do not truncate, and
// the gap at 8–9 reads as zeros, giving twelve bytes. A four-byte read at 8 ends exactly at 12 and
// succeeds. At 10 only two bytes remain, and that short read is reported as InputPastEndOfFile,
// the same as a read wholly beyond the end.
TEST_F(SystemFiles, WritesInPlaceAndShortReadsArePastTheEnd) {
    TempDirectory::WriteBytes(Path, std::vector<std::byte>(8, std::byte{1}));
    ASSERT_EQ(Files.OpenForWrite(Path, Handle), 0);
    const std::vector<std::byte> two(2, std::byte{2});
    ASSERT_EQ(Files.Write(Handle, 2, two), 0);
    ASSERT_EQ(Files.Write(Handle, 10, two), 0); // beyond the end: the gap reads as zeros
    ASSERT_EQ(Files.Close(Handle), 0);
    const std::vector<std::byte> expected{std::byte{1}, std::byte{1}, std::byte{2}, std::byte{2},
                                          std::byte{1}, std::byte{1}, std::byte{1}, std::byte{1},
                                          std::byte{0}, std::byte{0}, std::byte{2}, std::byte{2}};
    EXPECT_EQ(TempDirectory::ReadBytes(Path), expected);

    ASSERT_EQ(Files.OpenForRead(Path, Handle), 0);
    std::vector<std::byte> buffer(4);
    EXPECT_EQ(Files.Read(Handle, 8, buffer), 0);
    EXPECT_EQ(Files.Read(Handle, 10, buffer), Number::InputPastEndOfFile);
    EXPECT_EQ(Files.Read(Handle, 100, buffer), Number::InputPastEndOfFile);
    EXPECT_EQ(Files.Write(Handle, 0, buffer), Number::BadFileNameOrNumber); // read-only handle
    EXPECT_EQ(Files.Close(Handle), 0);
    ASSERT_EQ(Files.Delete(Path), 0);
}

TEST_F(SystemFiles, OpeningForWritingCreatesAMissingFile) {
    ASSERT_EQ(Files.OpenForWrite(Path, Handle), 0);
    EXPECT_EQ(Files.Close(Handle), 0);
    EXPECT_TRUE(TempDirectory::ReadBytes(Path).empty());
}

} // namespace

namespace {

// LookUp returns 0 with Kind Missing when the path simply names nothing, even a path through a
// regular file. A nonzero result is kept for paths it could not examine, such as a 5000-character
// name. A directory comes back as Other, and Permissions carries the mode bits, 0640 here.
TEST_F(SystemFiles, LookingUpTellsAbsentFromCouldNotTell) {
    FileAccess::FileFacts facts;
    EXPECT_EQ(Files.LookUp(Path, facts), 0);
    EXPECT_EQ(facts.Kind, FileAccess::FileKind::Missing);
    TempDirectory::WriteBytes(Path, {});
    std::filesystem::permissions(Path, std::filesystem::perms(0640));
    EXPECT_EQ(Files.LookUp(Path, facts), 0);
    EXPECT_EQ(facts.Kind, FileAccess::FileKind::RegularFile);
    EXPECT_EQ(facts.Permissions, 0640u);
    EXPECT_EQ(Files.LookUp(Directory.Path().string(), facts), 0);
    EXPECT_EQ(facts.Kind, FileAccess::FileKind::Other);
    EXPECT_EQ(Files.LookUp(Path + "/inside", facts), 0) << "a file is no directory: nothing there";
    EXPECT_EQ(facts.Kind, FileAccess::FileKind::Missing);
    EXPECT_EQ(Files.LookUp(std::string(5000, 'x'), facts), Number::BadFileName);
}

// CreateNew gives the file the requested mode bits. It refuses an existing name with
// FileAlreadyExists and leaves Handle at NoHandle rather than opening the file that is there.
TEST_F(SystemFiles, CreatingANewFileNeverReplacesOne) {
    ASSERT_EQ(Files.CreateNew(Path, 0604, Handle), 0);
    EXPECT_EQ(Files.Close(Handle), 0);
    EXPECT_EQ(std::filesystem::status(Path).permissions(), std::filesystem::perms(0604));
    EXPECT_EQ(Files.CreateNew(Path, 0, Handle), Number::FileAlreadyExists);
    EXPECT_EQ(Handle, FileAccess::NoHandle);
    EXPECT_EQ(Files.CreateNew(Directory.File("no/such/dir/x"), 0, Handle), Number::PathNotFound);
}

// RenameIfAbsent refuses a taken target and leaves both files as they were. Rename replaces the
// target, and the source name disappears. RenameIfAbsent onto a free name moves the file.
TEST_F(SystemFiles, RenamingIfAbsentLeavesAnExistingFileAlone) {
    const std::string other = Directory.File("other.bin");
    TempDirectory::WriteBytes(Path, {std::byte{1}});
    TempDirectory::WriteBytes(other, {std::byte{2}});
    EXPECT_EQ(Files.RenameIfAbsent(other, Path), Number::FileAlreadyExists);
    EXPECT_EQ(TempDirectory::ReadBytes(Path), std::vector<std::byte>{std::byte{1}});
    EXPECT_EQ(Files.Rename(other, Path), 0);
    EXPECT_EQ(TempDirectory::ReadBytes(Path), std::vector<std::byte>{std::byte{2}});
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_EQ(Files.RenameIfAbsent(Path, other), 0);
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_FALSE(std::filesystem::exists(Path));
}

// A link leaves two names for one file's contents. Like RenameIfAbsent, it refuses a taken target,
// and a missing source gives FileNotFound.
TEST_F(SystemFiles, LinkingIfAbsentGivesASecondNameAndLeavesAnExistingFileAlone) {
    const std::string other = Directory.File("other.bin");
    const std::string second = Directory.File("second.bin");
    TempDirectory::WriteBytes(Path, {std::byte{1}});
    TempDirectory::WriteBytes(other, {std::byte{2}});
    EXPECT_EQ(Files.LinkIfAbsent(other, Path), Number::FileAlreadyExists);
    EXPECT_EQ(TempDirectory::ReadBytes(Path), std::vector<std::byte>{std::byte{1}});
    EXPECT_EQ(Files.LinkIfAbsent(other, second), 0);
    EXPECT_EQ(TempDirectory::ReadBytes(second), std::vector<std::byte>{std::byte{2}});
    EXPECT_TRUE(std::filesystem::exists(other)) << "the first name stays";
    EXPECT_EQ(Files.LinkIfAbsent(Directory.File("missing.bin"), Directory.File("x")),
              Number::FileNotFound);
}

TEST_F(SystemFiles, FlushingAFileOpenForWritingSucceeds) {
    ASSERT_EQ(Files.OpenForWrite(Path, Handle), 0);
    ASSERT_EQ(Files.Write(Handle, 0, std::vector<std::byte>(4)), 0);
    EXPECT_EQ(Files.Flush(Handle), 0);
    EXPECT_EQ(Files.Close(Handle), 0);
}

// Locks belong to one open file: two of them conflict even in one program, and closing another
// descriptor of the file keeps a lock, which a classic POSIX lock would not.
TEST_F(SystemFiles, LocksAreSharedForReadingAndExclusiveForWriting) {
    using Kind = FileAccess::LockKind;
    // A separate access made with a 20 millisecond setting; each conflicting Lock below is
    // expected to come back as FileAlreadyOpen and leave its handle unset.
    const std::unique_ptr<FileAccess> impatient =
        MakeSystemFileAccess(std::chrono::milliseconds{20});
    TempDirectory::WriteBytes(Path, std::vector<std::byte>(8));
    FileAccess::Handle reader = FileAccess::NoHandle;
    FileAccess::Handle second = FileAccess::NoHandle;
    ASSERT_EQ(impatient->Lock(Path, Kind::Shared, reader), 0);
    ASSERT_EQ(impatient->Lock(Path, Kind::Shared, second), 0);
    EXPECT_EQ(impatient->Lock(Path, Kind::Exclusive, Handle), Number::FileAlreadyOpen);
    EXPECT_EQ(Handle, FileAccess::NoHandle);
    EXPECT_EQ(impatient->Close(second), 0);

    FileAccess::Handle other = FileAccess::NoHandle;
    // Opening and closing a second, unlocked descriptor of the same file must not release the
    // shared lock held through reader, so the exclusive request is still refused.
    ASSERT_EQ(impatient->OpenForRead(Path, other), 0);
    EXPECT_EQ(impatient->Close(other), 0);
    EXPECT_EQ(impatient->Lock(Path, Kind::Exclusive, Handle), Number::FileAlreadyOpen);

    EXPECT_EQ(impatient->Close(reader), 0);
    // With the last shared lock gone, the exclusive lock is granted, and it in turn shuts out a
    // shared one.
    ASSERT_EQ(impatient->Lock(Path, Kind::Exclusive, Handle), 0);
    EXPECT_EQ(impatient->Lock(Path, Kind::Shared, reader), Number::FileAlreadyOpen);
    EXPECT_EQ(impatient->Close(Handle), 0);
    // Lock does not create a missing file; it reports FileNotFound.
    EXPECT_EQ(impatient->Lock(Directory.File("missing"), Kind::Shared, Handle),
              Number::FileNotFound);
}

// A program that waited for the lock of a file replaced meanwhile locks the new file.
TEST_F(SystemFiles, ALockFollowsTheFileThePathNames) {
    using Kind = FileAccess::LockKind;
    TempDirectory::WriteBytes(Path, {std::byte{1}});
    ASSERT_EQ(Files.Lock(Path, Kind::Exclusive, Handle), 0);
    const std::string replacement = Directory.File("new.bin");
    TempDirectory::WriteBytes(replacement, {std::byte{2}});
    // Path now names a different file, while Handle still holds the exclusive lock on the replaced
    // one.
    ASSERT_EQ(Files.Rename(replacement, Path), 0);
    FileAccess::Handle next = FileAccess::NoHandle;
    ASSERT_EQ(Files.Lock(Path, Kind::Exclusive, next), 0) << "the old file's lock is no obstacle";
    std::vector<std::byte> byte(1);
    FileAccess::Handle reader = FileAccess::NoHandle;
    ASSERT_EQ(Files.OpenForRead(Path, reader), 0);
    EXPECT_EQ(Files.Read(reader, 0, byte), 0);
    EXPECT_EQ(byte[0], std::byte{2});
    // Handle still refers to the replaced file, so all three handles are closed here.
    for (const FileAccess::Handle handle : {Handle, next, reader}) {
        EXPECT_EQ(Files.Close(handle), 0);
    }
}

} // namespace
