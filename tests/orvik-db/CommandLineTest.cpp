// The command line, list, show and import's checks.
#include "OrvikDbTest.h"

#include "support/TempDirectory.h"

using namespace OrvikDbFixtures;

namespace {

// True when Part occurs anywhere in Text; an empty Part always matches.
bool Contains(const std::string& Text, const std::string& Part) {
    return Text.find(Part) != std::string::npos;
}

// Each argument list is malformed in its own way. There are missing operands, a surplus file, an
// unknown command, patient number 0 or "one", and conflicting or unknown options. All must exit
// with 2, print usage on standard error and print nothing on standard output.
TEST_F(OrvikDbTest, BadArgumentsShowTheUsageAndExitWithTwo) {
    const std::vector<std::vector<std::string>> cases{
        {},
        {"frobnicate"},
        {"list"},
        {"list", "a.dat", "b.dat"},
        {"show", "a.dat"},
        {"show", "a.dat", "0"},
        {"show", "a.dat", "one"},
        {"export", "a.dat"},
        {"export", "a.dat", "--json", "--csv"},
        {"import", "a.dat"},
        {"compact", "a.dat"},
        {"verify", "--bogus", "a.dat"},
    };
    for (const auto& arguments : cases) {
        const Result result = Run(arguments);
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_TRUE(Contains(result.Err, "Usage:")) << result.Err;
        EXPECT_EQ(result.Out, "");
    }
}

// Help and version are successes, so they exit with 0 and print on standard output rather than
// standard error.
TEST_F(OrvikDbTest, HelpAndVersionGoToStandardOutput) {
    const Result help = Run({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(Contains(help.Out, "Exit codes:"));
    const Result version = Run({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Out, std::string("orvik-db ") + ORVIK_VERSION + "\n");
}

// Patient 3 is made deleted, so its row shows a placeholder name and dashes. The name column is
// padded by characters, not bytes: "Anné Müller" is 11 characters (13 bytes) plus 23 spaces,
// giving 34, the same as "Bert" plus 30. Only the first line of a comment is shown.
TEST_F(OrvikDbTest, ListShowsEveryPatientWithItsFirstCommentLine) {
    MakeFile(PathOf("a.dat"), 4, SamplePatients(), {3});
    const Result result = Run({"list", PathOf("a.dat")});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Out,
              " No  Name                              Deleted  Protected  Difficulty  Comment\n"
              "  1  Ann\xC3\xA9 M\xC3\xBCller                       no       no         Low"
              "         Left conductive loss\n"
              "  2  Bert                              no       yes        High\n"
              "  3  <deleted patient>                 yes      -          -\n");
}

// Sample patient 2 is protected. With no password, a wrong one or a four-character one, show exits
// with 3 and prints no grid; only the right password gives exit 0 and the grid.
TEST_F(OrvikDbTest, ShowNeedsThePasswordOfAProtectedPatient) {
    MakeFile(PathOf("a.dat"), 4, SamplePatients());
    struct Case {
        std::vector<std::string> Password;
        int ExitCode;
        const char* Message;
    };
    const Case cases[] = {
        {{}, 3, "patient 2 is protected; give its password with --password"},
        {{"--password", "SECRT"}, 3, "Password does not match"},
        {{"--password", "SECR"}, 3, "Password must contain at least 5 characters"},
        {{"--password", "secret"}, 0, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"show", PathOf("a.dat"), "2"};
        arguments.insert(arguments.end(), c.Password.begin(), c.Password.end());
        const Result result = Run(arguments);
        SCOPED_TRACE(testing::PrintToString(c.Password));
        EXPECT_EQ(result.ExitCode, c.ExitCode);
        EXPECT_TRUE(Contains(result.Err, c.Message)) << result.Err;
        EXPECT_EQ(Contains(result.Out, "Absolute pure tone cochlear thresholds"), c.ExitCode == 0);
    }
}

// The left threshold at index 2 (set to 55) appears under 1000 Hz, with the defaults of 10 beside
// it. The masking slope of 0.35 appears beside defaults of 0.20.
TEST_F(OrvikDbTest, ShowGivesTheGridOfTheEditor) {
    Patient patient;
    patient.SetPatientName("Anna");
    patient.SetLabsThreshSignal(2, 55);
    patient.SetRcentMaskSlope(0, 0.35f);
    MakeFile(PathOf("a.dat"), 4, {patient});
    const Result result = Run({"show", PathOf("a.dat"), "1"});
    ASSERT_EQ(result.ExitCode, 0);
    EXPECT_TRUE(Contains(result.Out, "Thresholds                250    500   1000   2000   3000"));
    EXPECT_TRUE(Contains(result.Out, "    Left threshold         10     10     55     10"));
    EXPECT_TRUE(Contains(result.Out, "    Right threshold      0.35   0.20   0.20"));
    // A number inside 1 to 128 but past the file's end is a runtime failure (exit 3). Text that is
    // no number at all is a usage error (exit 2).
    const Result missing = Run({"show", PathOf("a.dat"), "2"});
    EXPECT_EQ(missing.ExitCode, 3);
    EXPECT_TRUE(Contains(missing.Err, "holds 1 patient; there is no patient 2"));
    const Result notANumber = Run({"show", PathOf("a.dat"), "abc"});
    EXPECT_EQ(notANumber.ExitCode, 2);
    EXPECT_TRUE(Contains(notANumber.Err, "N: \"abc\" is not a patient number; patients are "
                                         "numbered 1 to 128"))
        << notANumber.Err;
}

// The file starts with one patient, and each document must be refused with exit 3. In the first
// document patient 1 is valid, yet patient 2's 121 dB at 2000 Hz rejects the whole import. The
// final byte comparison shows no partial append happened in any case.
TEST_F(OrvikDbTest, ImportRefusesWhatTheEditorRefusesAndAddsNothing) {
    MakeFile(PathOf("a.dat"), 4, {Patient()});
    const std::vector<std::byte> original = TempDirectory::ReadBytes(PathOf("a.dat"));
    struct Case {
        const char* Json;
        const char* Message;
    };
    const Case cases[] = {
        {R"({"Patients": [{"PatientName": "A"}, {"PatientName": "B",
             "RabsThreshSignal": [0,0,0,121,0,0,0,0]}]})",
         "patient 2 (B), RabsThreshSignal at 2000 Hz:\n"
         "orvik-db: Right threshold must be a number between -10 and 120\n"},
        {R"({"Patients": [{"PatientName": "A", "LcentMaskSlope": [0,0,0,0,0,0,0,1.5]}]})",
         "Left central masking slope must be a number between 0 and 1.0"},
        {R"({"Patients": [{"PatientName": "A", "RabsThreshSignl": [0,0,0,0,0,0,0,0]}]})",
         "patient 1 (A): unknown key \"RabsThreshSignl\""},
        {R"({"Patients": [{"PatientName": "A", "RfnWidth": [1,2,3]}]})",
         "\"RfnWidth\" must be a list of eight numbers"},
        {R"({"Patients": [{"PatientName": "A", "DifficultyLevel": 3}]})",
         "\"DifficultyLevel\" must be 0 (Low), 1 (Medium) or 2 (High)"},
        {R"({"Patients": [{"Comments": "no name"}]})", "the patient has no \"PatientName\""},
        {R"({"Patients": [{"PatientName": "A name of thirty-three characters"}]})",
         "The name has 33 characters; a patient's name holds at most 32."},
        {R"({"Patients": [{"PatientName": " "}]})", "patient 1 ( ): Enter a name for the patient."},
        {R"({"Patients": [{"PatientName": "A", "RfnWidth": [5,5,5,5.5,5,5,5,5]}]})",
         "patient 1 (A): \"RfnWidth\" at 2000 Hz: 5.5 is not a whole number of dB"},
        {R"({"Patients": [{"PatientName": "A", "Protected": true}]})",
         "patient 1 (A): \"Protected\" is true but there is no \"CheckNumber\", so no password "
         "would open the patient: copy its \"CheckNumber\" from an export, or set "
         "\"Protected\" to false"},
        {R"({"Patients": [)", "not valid JSON"},
        {R"([])", "the document must be an object with the list \"Patients\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        // The "-" input reads the JSON from standard input, which is the second argument of Run.
        const Result result = Run({"import", PathOf("a.dat"), "-"}, c.Json);
        EXPECT_EQ(result.ExitCode, 3);
        EXPECT_TRUE(Contains(result.Err, c.Message)) << result.Err;
    }
    EXPECT_EQ(TempDirectory::ReadBytes(PathOf("a.dat")), original);
}

// Importing into a version-2 file still succeeds with exit 0. The editor's old-version warning
// goes to standard error while the count goes to standard output.
TEST_F(OrvikDbTest, ImportAppendsAsTheEditorDoesWithItsMessages) {
    MakeFile(PathOf("old.dat"), 2, {Patient()});
    const Result result =
        Run({"import", PathOf("old.dat"), "-"},
            R"({"Patients": [{"PatientName": "Anna", "RfnWidth": [5,5,5,6,5,5,5,5]}]})");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Err, "orvik-db: Current patient database is old version - please use File... "
                          "Save As... to save under new file name before adding or changing "
                          "patient details\n");
    const Patient added = ReadBack(PathOf("old.dat"), 2);
    // The new patient is appended as number 2. Its name is padded with spaces to 32 characters: 4
    // + 28.
    EXPECT_EQ(added.GetPatientName(), "Anna" + std::string(28, ' '));
    EXPECT_EQ(added.GetRfnWidth(3), 6);
    EXPECT_EQ(result.Out, "Added 1 patient to " + PathOf("old.dat") + "\n");
    // A field the JSON leaves out takes the value of a default Patient.
    EXPECT_EQ(added.GetRabsThreshSignal(0), Patient().GetRabsThreshSignal(0));
}

// 127 patients plus 2 would pass the 128-patient room, so the import is refused whole and the
// count stays at 127.
TEST_F(OrvikDbTest, ImportAddsNothingUnlessEveryPatientFits) {
    MakeFile(PathOf("a.dat"), 4, std::vector<Patient>(127, Patient()));
    const Result result = Run({"import", PathOf("a.dat"), "-"},
                              R"({"Patients": [{"PatientName": "A"}, {"PatientName": "B"}]})");
    EXPECT_EQ(result.ExitCode, 3);
    EXPECT_TRUE(Contains(result.Err, "has room for 1 more, not for 2 patients")) << result.Err;
    EXPECT_EQ(Patient().GetNumberOfPatients(PathOf("a.dat")), 127);
}

TEST_F(OrvikDbTest, ImportToAMissingFileNeedsCreate) {
    const std::string json = R"({"Patients": [{"PatientName": "A"}]})";
    // Without --create a missing file is an error with exit 1; with it, the file is made holding
    // the one patient.
    EXPECT_EQ(Run({"import", PathOf("new.dat"), "-"}, json).ExitCode, 1);
    EXPECT_EQ(Run({"import", PathOf("new.dat"), "-", "--create"}, json).ExitCode, 0);
    EXPECT_EQ(Patient().GetNumberOfPatients(PathOf("new.dat")), 1);
}

} // namespace
