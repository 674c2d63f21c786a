// The operating system's file layer: error numbers and positioned reads and writes.
#include "database/FileAccess.h"
#include "database/FileErrorNumbers.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

namespace Number = FileErrorNumbers;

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
    EXPECT_EQ(Files.OpenForWrite(Directory.File("no/such/dir/x"), Handle), Number::PathNotFound);
    TempDirectory::WriteBytes(Path, {});
    EXPECT_EQ(Files.OpenForRead(Path + "/inside", Handle), Number::PathNotFound);
    EXPECT_EQ(Files.Delete(Directory.File("missing")), Number::FileNotFound);
}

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
