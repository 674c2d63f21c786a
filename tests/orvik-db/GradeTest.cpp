// grade: a folder of hand-ins graded against a database, printed as a table and a summary, and
// written as CSV.
#include "OrvikDbTest.h"
#include "base/CsvText.h"
#include "classroom/GradeCsv.h"
#include "classroom/Gradebook.h"
#include "session/SessionFile.h"
#include "support/TextbookPatients.h"
#include "support/TextbookSession.h"

#include <fstream>
#include <iterator>
#include <regex>

namespace {

namespace fs = std::filesystem;

// Gives each test a database with one patient named "Conductive". Next to it is a hand-in folder
// holding one complete exam session, in a subfolder, and one cut-short session file at the top
// level.
class GradeTest : public OrvikDbTest {
protected:
    void SetUp() override {
        // The textbook patient is renamed so that the session, the database and the printed
        // Patient column all use the same name.
        const TextbookPatient& textbook = TextbookPatientNamed("RightConductive40");
        Patient patient = textbook.Tested;
        patient.SetPatientName("Conductive");
        OrvikDbFixtures::MakeFile(database, 4, {patient});
        TextbookSession done(patient, textbook.BetterEar);
        // The session points to the database patient by its name and check number. Its Exam mode
        // with code EX1 appears in the Code column.
        const SessionRecord session{.Mode = SessionMode::Exam,
                                    .ExamCode = "EX1",
                                    .Trainee = "ada",
                                    .PatientName = "Conductive",
                                    .CheckNumber = patient.GetCheckNumber(),
                                    .Log = done.trainee.log.Entries(),
                                    .Audiogram = done.trainee.audiogram,
                                    .StengerTests = done.trainee.stengerTests};
        // The subfolder name contains a space. The printed path "week 1/ada.orviksession" shows
        // that grading searches subfolders and prints paths relative to the folder.
        fs::create_directories(folder / "week 1");
        SessionFile::Save(folder / "week 1" / "ada.orviksession", session);
        // The JSON is never closed, so this file has to be listed under "Not graded" as damaged.
        // The temporary stream writes and closes the file at the end of this statement.
        std::ofstream(folder / "ben.orviksession") << "{\"format\": \"orvik-session\"";
    }

    // These members are initialised before SetUp runs, and after the base's Directory, which they
    // depend on.
    std::string database = PathOf("class.db");
    fs::path folder = Directory.Path() / "hand-ins";
};

TEST_F(GradeTest, PrintsTheGradedHandInsTheUnreadableOnesAndTheSummary) {
    const Result result = Run({"grade", folder.string(), "--database", database});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    // The expected date, check number and accuracy come from grading the same folder directly with
    // Gradebook. What is checked is therefore the printed form, not the grading itself.
    Gradebook book(database);
    book.Grade(folder);
    const GradeRow& ada = book.Rows()[1];
    // Row 1 is taken as ada's. The ASSERT stops the test unless that row was graded, because its
    // Date and its optional Accuracy are read below.
    ASSERT_TRUE(ada.Graded());
    const std::string out = result.Out;
    // rfind with position 0 checks only whether the output begins with the table header.
    EXPECT_EQ(out.rfind("Trainee  Patient     Code  Date", 0), 0) << out;
    EXPECT_NE(out.find("ada      Conductive  EX1   " + GradeCsv::DateText(ada.Date) +
                       "  week 1/ada.orviksession"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(std::to_string(*ada.Accuracy) + "%"), std::string::npos) << out;
    EXPECT_NE(out.find("Not graded (1):\n  ben.orviksession: The file is damaged"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Rules broken:\n  none\n"), std::string::npos) << out;
    // This is the per-patient summary line: the name, the check number, one hand-in, and the
    // accuracy with one decimal. For example, an accuracy of 85 must appear as "85.0%". The " +"
    // parts allow any column padding.
    const std::regex patient("\n  Conductive +" + std::to_string(ada.CheckNumber) + " +1 +" +
                             std::to_string(*ada.Accuracy) + "\\.0%\n");
    EXPECT_TRUE(std::regex_search(out, patient)) << out;
}

TEST_F(GradeTest, WritesTheCsvAsTheGradebookMakesIt) {
    const std::string csv = PathOf("grades.csv");
    ASSERT_EQ(Run({"grade", folder.string(), "--database", database, "--csv", csv}).ExitCode, 0);
    Gradebook book(database);
    book.Grade(folder);
    // The file is read in binary mode, so CRLF line endings are compared as written rather than
    // translated.
    std::ifstream in(csv, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), GradeCsv::Text(book.Rows()));
}

TEST_F(GradeTest, RefusesAMissingFolderOrDatabase) {
    const struct {
        std::string Folder;
        std::string Database;
        const char* Said;
    } cases[] = {
        {PathOf("nowhere"), database, "is not a folder"},
        {folder.string(), PathOf("none.db"), "is not there"},
    };
    // Each wrong path must give exit code 1 and a message that names the problem.
    for (const auto& wrong : cases) {
        const Result result = Run({"grade", wrong.Folder, "--database", wrong.Database});
        EXPECT_EQ(result.ExitCode, 1);
        EXPECT_NE(result.Err.find(wrong.Said), std::string::npos) << result.Err;
    }
    // Leaving out --database is a usage error, which gives exit code 2 instead of 1.
    EXPECT_EQ(Run({"grade", folder.string()}).ExitCode, 2) << "the database is required";
}

} // namespace
