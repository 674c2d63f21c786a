// compact: the live patients in order in a new file; the original never touched.
#include "OrvikDbTest.h"

#include "support/TempDirectory.h"

#include <filesystem>

using namespace OrvikDbFixtures;

namespace {

// Parameterised on the version number of the source file, from 1 to 4.
class Compact : public OrvikDbTest, public ::testing::WithParamInterface<int> {};

TEST_P(Compact, KeepsEveryLivePatientInOrderInANewCurrentFile) {
    const std::string source = PathOf("source.dat");
    const std::vector<Patient> patients = SamplePatients();
    // Of five records, numbers 2 and 4 are deleted, so the live patients are 1, 3 and 5.
    MakeFile(source, GetParam(), {patients[0], Patient(), patients[1], Patient(), patients[2]},
             {2, 4});
    const std::vector<std::byte> original = TempDirectory::ReadBytes(source);

    const Result result = Run({"compact", source, "-o", PathOf("new.dat")});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(TempDirectory::ReadBytes(source), original);
    const std::vector<std::byte> compacted = TempDirectory::ReadBytes(PathOf("new.dat"));
    // Whatever the source version, the byte at offset 28 of the new file is 4.
    EXPECT_EQ(compacted.at(28), std::byte{4}) << "a current-version file";
    ASSERT_EQ(Patient().GetNumberOfPatients(PathOf("new.dat")), 3);
    // New patient n must equal source patient live[n-1], e.g. new 2 is source 3.
    const std::int16_t live[] = {1, 3, 5};
    for (std::int16_t number = 1; number <= 3; ++number) {
        SCOPED_TRACE("patient " + std::to_string(number));
        ExpectSamePatient(ReadBack(source, live[number - 1]), ReadBack(PathOf("new.dat"), number));
    }
}

// Names the instances Version1 to Version4 after their parameter.
INSTANTIATE_TEST_SUITE_P(Versions, Compact, ::testing::Values(1, 2, 3, 4),
                         [](const auto& Info) { return "Version" + std::to_string(Info.param); });

// Both an existing database and an unrelated one-byte file are refused as targets with exit 3, and
// neither is changed.
TEST_F(OrvikDbTest, CompactNeverOverwritesAFile) {
    MakeFile(PathOf("a.dat"), 4, SamplePatients());
    const std::vector<std::byte> original = TempDirectory::ReadBytes(PathOf("a.dat"));
    TempDirectory::WriteBytes(PathOf("b.dat"), {std::byte{1}});
    for (const char* target : {"a.dat", "b.dat"}) {
        const Result result = Run({"compact", PathOf("a.dat"), "-o", PathOf(target)});
        EXPECT_EQ(result.ExitCode, 3) << target;
        EXPECT_NE(result.Err.find("exists already"), std::string::npos);
    }
    EXPECT_EQ(TempDirectory::ReadBytes(PathOf("a.dat")), original);
    EXPECT_EQ(TempDirectory::ReadBytes(PathOf("b.dat")), std::vector<std::byte>{std::byte{1}});
}

TEST_F(OrvikDbTest, CompactOfADamagedFileSavesWhatCanBeReadAndFails) {
    MakeFile(PathOf("a.dat"), 4, SamplePatients());
    std::vector<std::byte> image = TempDirectory::ReadBytes(PathOf("a.dat"));
    // Dropping the last 10 bytes leaves patient 3's record incomplete. Compact still writes
    // patients 1 and 2, then exits with 1.
    image.resize(image.size() - 10); // the last patient's record is cut short
    TempDirectory::WriteBytes(PathOf("a.dat"), image);
    const Result result = Run({"compact", PathOf("a.dat"), "-o", PathOf("new.dat")});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(result.Err.find("Error reading patient 3 from database file"), std::string::npos)
        << result.Err;
    EXPECT_EQ(Patient().GetNumberOfPatients(PathOf("new.dat")), 2);
    EXPECT_EQ(TempDirectory::ReadBytes(PathOf("a.dat")), image);
}

TEST_F(OrvikDbTest, CompactOfAFileWithADamagedHeaderMakesNoFile) {
    MakeFile(PathOf("a.dat"), 4, SamplePatients());
    std::vector<std::byte> image = TempDirectory::ReadBytes(PathOf("a.dat"));
    // With the header unreadable nothing can be saved, so no output file may appear at all.
    image[4] = std::byte{0}; // the magic number
    TempDirectory::WriteBytes(PathOf("a.dat"), image);
    EXPECT_EQ(Run({"compact", PathOf("a.dat"), "-o", PathOf("new.dat")}).ExitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(PathOf("new.dat")));
}

} // namespace
