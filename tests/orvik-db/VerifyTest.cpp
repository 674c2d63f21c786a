// verify: each kind of damage that reading a file detects, and a sound file.
#include "OrvikDbTest.h"

#include "support/TempDirectory.h"

#include <functional>

using namespace OrvikDbFixtures;

namespace {

using Image = std::vector<std::byte>;

// Writes a 16-bit value low byte first; for example, 0xAA05 becomes 0x05 at Offset and 0xAA after
// it. at() throws if Offset + 1 lies beyond the image.
void Put16(Image& File, std::size_t Offset, std::uint16_t Value) {
    File.at(Offset) = static_cast<std::byte>(Value & 0xFF);
    File.at(Offset + 1) = static_cast<std::byte>(Value >> 8);
}

// Offsets from the layout of a file: the front part, and the three records of the fixture,
// the first at 804 with empty comments (560 bytes), the second behind it.
constexpr std::size_t MagicOffset = 4;
constexpr std::size_t SettingsTagOffset = 20;
constexpr std::size_t VersionOffset = 28;
constexpr std::size_t PatientCountOffset = 30;
constexpr std::size_t IndexTagOffset = 32;
constexpr std::size_t Entry1Offset = 36;
constexpr std::size_t Entry2Offset = Entry1Offset + 6;
// Record 2 starts at 804 + 560 = 1364, and record 3 starts 560 bytes after that, at 1924.
constexpr std::size_t Record2Offset = 804 + 560;

struct Damage {
    const char* Name;
    std::function<void(Image&)> Apply;
    // One entry per patient, in file order. An empty list means the file is refused as a whole.
    std::vector<std::string> Verdicts; // per patient; empty: the file is refused whole
};

class VerifyDamage : public OrvikDbTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(VerifyDamage, IsFoundAndFailsTheFile) {
    Patient plain;
    plain.SetPatientName("Plain");
    const std::string file = PathOf("damaged.dat");
    // Three identical records keep every record at the same size, so the offsets above hold.
    MakeFile(file, 4, {plain, plain, plain});
    Image image = TempDirectory::ReadBytes(file);
    GetParam().Apply(image);
    TempDirectory::WriteBytes(file, image);

    const Result result = Run({"verify", file});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(result.Err, "") << "the reader's own message";
    std::string verdicts;
    // For example, SecondDamaged builds "patient 1: sound\npatient 2: damaged\npatient 3:
    // sound\n".
    for (std::size_t number = 0; number < GetParam().Verdicts.size(); ++number) {
        verdicts +=
            "patient " + std::to_string(number + 1) + ": " + GetParam().Verdicts[number] + "\n";
    }
    // When the whole file is refused, a single line replaces the per-patient verdicts.
    if (GetParam().Verdicts.empty()) {
        verdicts = file + ": not a sound patient database\n";
    }
    // starts_with leaves room for whatever follows the verdicts, such as a summary.
    EXPECT_TRUE(result.Out.starts_with(verdicts)) << result.Out;
    EXPECT_EQ(TempDirectory::ReadBytes(file), image) << "verify never writes";
}

// Damage to the index section marks all three patients.
const std::vector<std::string> AllDamaged{"damaged", "damaged", "damaged"};
const std::vector<std::string> SecondDamaged{"sound", "damaged", "sound"};

// Damage that stops the file from being read at all, such as a patient count of 129, an unknown
// version of 5 or a front cut to 24 bytes, refuses the whole file. Damage inside one record, or in
// one index entry, marks only the patient concerned. For example, the truncation keeps only the
// first 100 bytes of record 3 (the file ends at 2024), so patient 3 alone is damaged.
INSTANTIATE_TEST_SUITE_P(
    Kinds, VerifyDamage,
    ::testing::Values(
        Damage{"HeaderTag", [](Image& f) { Put16(f, 0, 0xAA05); }, {}},
        Damage{"Magic", [](Image& f) { Put16(f, MagicOffset, 0x943C); }, {}},
        Damage{"SettingsTag", [](Image& f) { Put16(f, SettingsTagOffset, 0xAA01); }, {}},
        Damage{
            "PatientCountBeyondTheIndex", [](Image& f) { Put16(f, PatientCountOffset, 129); }, {}},
        Damage{"VersionUnknown", [](Image& f) { Put16(f, VersionOffset, 5); }, {}},
        Damage{"CommentLengthAgainstTheIndex",
               [](Image& f) { Put16(f, Record2Offset + 4 + 42, 7); }, SecondDamaged},
        Damage{"IndexTag", [](Image& f) { Put16(f, IndexTagOffset, 0xAA01); }, AllDamaged},
        Damage{"InconsistentIndex", [](Image& f) { Put16(f, Entry2Offset, 805 + 100); },
               AllDamaged},
        Damage{"RecordTag", [](Image& f) { Put16(f, Record2Offset, 0xAA02); }, SecondDamaged},
        Damage{"RecordPositionBeforeTheFile",
               [](Image& f) { Put16(f, Entry1Offset, 0); },
               {"damaged", "sound", "sound"}},
        Damage{"TruncatedRecord",
               [](Image& f) { f.resize(Record2Offset + 560 + 100); },
               {"sound", "sound", "damaged"}},
        Damage{"TruncatedFront", [](Image& f) { f.resize(24); }, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Patient 2 is deleted, and a deleted patient neither fails the file nor counts as damaged in the
// summary line.
TEST_F(OrvikDbTest, VerifyPassesASoundFileWithDeletedPatients) {
    MakeFile(PathOf("a.dat"), 4, SamplePatients(), {2});
    const Result result = Run({"verify", PathOf("a.dat")});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, "patient 1: sound\npatient 2: deleted\npatient 3: sound\n" +
                              PathOf("a.dat") + ": 3 patients, 1 deleted, 0 damaged\n");
    EXPECT_EQ(result.Err, "");
}

// A file that is not there, or is not a patient database at all, is told as such.
TEST_F(OrvikDbTest, VerifyTellsAMissingFileAndAFileOfAnotherKindForWhatTheyAre) {
    // A missing file gives a reason on the error stream and the usual refusal line on standard
    // output.
    const Result missing = Run({"verify", PathOf("missing.dat")});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_EQ(missing.Err, "orvik-db: " + PathOf("missing.dat") + ": no such file\n");
    EXPECT_EQ(missing.Out, PathOf("missing.dat") + ": not a sound patient database\n");

    // Three thousand bytes of 'x' are long enough to be a database but are not one. Both verify
    // and list have to reject them with the same message.
    TempDirectory::WriteBytes(PathOf("notes.dat"), Image(3000, std::byte{'x'}));
    for (const char* command : {"verify", "list"}) {
        const Result other = Run({command, PathOf("notes.dat")});
        EXPECT_EQ(other.ExitCode, 1) << command;
        EXPECT_EQ(other.Err,
                  "orvik-db: " + PathOf("notes.dat") + ": it is not an Orvik patient database\n")
            << command;
    }
}

TEST_F(OrvikDbTest, AQuestionOfTheReaderIsGivenUpOnTheErrorStream) {
    Patient plain;
    MakeFile(PathOf("a.dat"), 4, {plain, plain});
    Image image = TempDirectory::ReadBytes(PathOf("a.dat"));
    // Cutting the file 10 bytes into record 2 makes reading that record run past the end of the
    // file.
    image.resize(Record2Offset + 10);
    TempDirectory::WriteBytes(PathOf("a.dat"), image);
    const Result result = Run({"verify", PathOf("a.dat")});
    EXPECT_NE(result.Err.find("Disk Error: An attempt was made to read past the end of file; "
                              "the step was given up\n"),
              std::string::npos)
        << result.Err;
    // The reader's disk-error text goes only to the error stream, never into the verdicts.
    EXPECT_EQ(result.Out.find("Disk Error"), std::string::npos);
}

} // namespace
