// Export then import: every field of every live patient comes back as the reader gives it.
#include "OrvikDbTest.h"

#include "support/FailingFileAccess.h"
#include "support/TempDirectory.h"

#include <fstream>
#include <iterator>

using namespace OrvikDbFixtures;

namespace {

// Each round-trip test runs once for each file version, 1 to 4.
class RoundTrip : public OrvikDbTest, public ::testing::WithParamInterface<int> {
protected:
    int Version() const { return GetParam(); }
};

TEST_P(RoundTrip, ExportThenImportKeepsEveryFieldOfEveryLivePatient) {
    const std::string source = PathOf("source.dat");
    const std::vector<Patient> patients = SamplePatients();
    // A blank patient is placed third and then deleted. The live patients are 1, 2 and 4, and the
    // copy has to renumber them 1 to 3.
    MakeFile(source, Version(), {patients[0], patients[1], Patient(), patients[2]}, {3});
    // The source bytes are captured so the test can show below that export never changes its
    // input.
    const std::vector<std::byte> original = TempDirectory::ReadBytes(source);

    const std::string json = PathOf("patients.json");
    ASSERT_EQ(Run({"export", source, "--json", "-o", json}).ExitCode, 0);
    const Result imported = Run({"import", PathOf("copy.dat"), json, "--create"});
    ASSERT_EQ(imported.ExitCode, 0) << imported.Err;
    // An import without any warnings writes nothing to the error stream.
    EXPECT_EQ(imported.Err, "");

    EXPECT_EQ(TempDirectory::ReadBytes(source), original);
    EXPECT_EQ(Patient().GetNumberOfPatients(PathOf("copy.dat")), 3);
    // Maps each copy number to its source number; for example, copy 3 is source patient 4.
    const std::int16_t live[] = {1, 2, 4};
    for (std::int16_t copied = 1; copied <= 3; ++copied) {
        SCOPED_TRACE("patient " + std::to_string(copied));
        // The comparison is against the source as read back, not against SamplePatients. An older
        // version's file gives the fields as its reader returns them.
        ExpectSamePatient(ReadBack(source, live[copied - 1]), ReadBack(PathOf("copy.dat"), copied));
    }
}

// The test names end in Version1 to Version4 rather than gtest's numeric index.
INSTANTIATE_TEST_SUITE_P(Versions, RoundTrip, ::testing::Values(1, 2, 3, 4),
                         [](const auto& Info) { return "Version" + std::to_string(Info.param); });

TEST_F(OrvikDbTest, ACurrentVersionFileComesBackByteForByte) {
    const std::string source = PathOf("source.dat");
    MakeFile(source, 4, SamplePatients());
    const Result exported = Run({"export", source, "--json"});
    ASSERT_EQ(exported.ExitCode, 0);
    // "-" makes import read its JSON from standard input, which here is the export's captured
    // output.
    ASSERT_EQ(Run({"import", PathOf("copy.dat"), "-", "--create"}, exported.Out).ExitCode, 0);
    EXPECT_EQ(TempDirectory::ReadBytes(PathOf("copy.dat")), TempDirectory::ReadBytes(source));
}

TEST_F(OrvikDbTest, JsonKeysAreTheParameterStemsAndSlopesReadAsWritten) {
    Patient patient;
    patient.SetPatientName("Anna");
    patient.SetRcentMaskSlope(3, 0.35f);
    MakeFile(PathOf("a.dat"), 4, {patient});
    const std::string json = Run({"export", PathOf("a.dat"), "--json"}).Out;
    EXPECT_NE(json.find("\"PatientName\": \"Anna\",\n"), std::string::npos) << json;
    // An untouched parameter exports at its default of 30 in all eight columns.
    EXPECT_NE(json.find("\"RabsThreshSignal\": [30,30,30,30,30,30,30,30]"), std::string::npos);
    // The 0.35f that was set must appear as 0.35, not as the longer decimal expansion of that
    // float. Its neighbours keep the default 0.2.
    EXPECT_NE(json.find("\"RcentMaskSlope\": [0.2,0.2,0.2,0.35,0.2,0.2,0.2,0.2]"),
              std::string::npos);
}

TEST_F(OrvikDbTest, CsvHasOneQuotedRowPerLivePatient) {
    const std::vector<Patient> patients = SamplePatients();
    // Patient 2 is deleted, so the CSV may contain only the rows for patients 1 and 3.
    MakeFile(PathOf("a.dat"), 4, patients, {2});
    const Result csv = Run({"export", PathOf("a.dat"), "--csv"});
    ASSERT_EQ(csv.ExitCode, 0);
    EXPECT_TRUE(csv.Out.starts_with("Number,PatientName,Protected,CheckNumber,DifficultyLevel,"
                                    "ShowStatus,Comments,RabsThreshSignal_250,"));
    // The comments field is quoted because it holds a CRLF, a comma and quotes, and each quote
    // inside it is doubled. Rows themselves are separated by CRLF.
    EXPECT_NE(csv.Out.find("\r\n1,Ann\xC3\xA9 M\xC3\xBCller,false,0,0,true,\"Left conductive "
                           "loss\r\nmask at 1 kHz, \"\"carefully\"\"\","),
              std::string::npos)
        << csv.Out;
    // Patient 3 keeps its file number in the CSV even though patient 2 is missing.
    EXPECT_NE(csv.Out.find("\r\n3,Cleo"), std::string::npos);
    EXPECT_EQ(csv.Out.find("\r\n2,"), std::string::npos); // deleted
}

// An export cut short at any step of the file layer, as by a crash, leaves the file it was to
// replace or the whole export, never a part of it.
TEST_F(OrvikDbTest, AnExportCutShortLeavesTheOldFileOrTheWholeExport) {
    const std::string source = PathOf("source.dat");
    MakeFile(source, 4, SamplePatients());
    const std::string output = PathOf("patients.json");
    const auto write = [&](const std::string& Text) {
        std::ofstream(output, std::ios::binary) << Text;
    };
    const auto read = [&] {
        std::ifstream file(output, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    write("the old export");
    // A first run without any crash counts how many file-layer calls an export makes. That count
    // bounds the crash points tried below.
    int steps = 0;
    {
        FailingFileAccess files;
        ASSERT_EQ(Run({"export", source, "--json", "-o", output}).ExitCode, 0);
        steps = files.Calls();
    }
    const std::string whole = read();
    // The complete export has to differ from the old text, so that the two allowed outcomes can be
    // told apart.
    ASSERT_NE(whole, "the old export");
    for (int call = 1; call <= steps; ++call) {
        write("the old export");
        {
            FailingFileAccess files;
            files.CrashAtCall(call);
            // The exit code is ignored, because the run is cut short on purpose.
            Run({"export", source, "--json", "-o", output});
        }
        const std::string left = read();
        EXPECT_TRUE(left == "the old export" || left == whole) << "crash at call " << call;
    }
}

} // namespace
