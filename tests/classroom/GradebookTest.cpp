// The tutor's gradebook over a folder of hand-ins: every good file graded with the review's
// marks, every bad one listed with its reason, the class summary, the CSV, and a refresh that
// reads only what is new or changed.
#include "classroom/Gradebook.h"
#include "base/CsvText.h"
#include "classroom/ClassSummary.h"
#include "classroom/GradeCsv.h"
#include "database/DatabaseCreation.h"
#include "database/PatientCopy.h"
#include "session/SessionFile.h"
#include "support/TempDirectory.h"
#include "support/TextbookPatients.h"
#include "support/TextbookSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// A textbook session handed in as an exam, and what the review makes of it.
struct HandIn {
    // The session as saved to a hand-in file.
    SessionRecord Session;
    // The review's result, which the grade row must match.
    AudiogramCheck::Result Check;
    ProcedureReport Report;
};

// Runs a textbook session on the named patient from its better ear, with an optional slip, and
// packs the trainee's log, audiogram and Stenger tests into an exam session with code EX1 and the
// check number of the patient tested.
HandIn HandedIn(const char* Patient, const std::string& Trainee,
                TextbookTrainee::Slip Slipped = TextbookTrainee::Slip::None) {
    const TextbookPatient& patient = TextbookPatientNamed(Patient);
    TextbookSession done(patient.Tested, patient.BetterEar, Slipped);
    SessionRecord session{.Mode = SessionMode::Exam,
                          .ExamCode = "EX1",
                          .Trainee = Trainee,
                          .PatientName = Patient,
                          .CheckNumber = done.trainee.Tested().GetCheckNumber(),
                          .Log = done.trainee.log.Entries(),
                          .Audiogram = done.trainee.audiogram,
                          .StengerTests = done.trainee.stengerTests};
    // The check and report are moved out of done, which is not used after this.
    return {std::move(session), std::move(done.check), std::move(done.report)};
}

// The three hand-ins every test shares: made once, as a trainee takes a while to test.
const std::vector<HandIn>& Class() {
    // A static local, built on the first call and then shared by every test. The first trainee
    // slips nowhere, ben slips once on a threshold step and so leaves one finding, and the third
    // has no trainee name.
    static const std::vector<HandIn> handIns = {
        HandedIn("NormalHearing", "ada"),
        HandedIn("RightConductive40", "ben", TextbookTrainee::Slip::ThresholdStepOfFive),
        HandedIn("RightNonOrganic40", ""),
    };
    return handIns;
}

void WriteText(const fs::path& Path, const std::string& Text) {
    fs::create_directories(Path.parent_path());
    // Binary mode writes the text byte for byte; folders are made first so nested paths such as
    // sub/deeper work.
    std::ofstream(Path, std::ios::binary) << Text;
}

void Save(const fs::path& Path, const SessionRecord& Session) {
    fs::create_directories(Path.parent_path());
    SessionFile::Save(Path, Session);
}

std::string ReadText(const fs::path& Path) {
    std::ifstream in(Path, std::ios::binary);
    // Reads the whole file, byte for byte, into one string.
    return {std::istreambuf_iterator<char>(in), {}};
}

class GradebookTest : public ::testing::Test {
protected:
    // Each textbook patient is added to the fresh database under the same name HandedIn puts in
    // its session, so the gradebook can find the patient each hand-in names.
    void SetUp() override {
        for (const char* name : {"NormalHearing", "RightConductive40", "RightNonOrganic40"}) {
            Patient patient = TextbookPatientNamed(name).Tested;
            patient.SetPatientName(name);
            ASSERT_EQ(PatientCopy::AddToDatabase(database, patient), 0);
        }
    }

    // Hand-in files sit at the top of the folder as hand-in-0, hand-in-1 and so on, in class
    // order.
    fs::path HandInPath(std::size_t Index) const {
        return folder / ("hand-in-" + std::to_string(Index) + ".orviksession");
    }
    void HandInAll() const {
        for (std::size_t i = 0; i < Class().size(); ++i) {
            Save(HandInPath(i), Class()[i].Session);
        }
    }
    // Finds a row by its exact path, recording a test failure when there is none.
    const GradeRow& RowOf(const Gradebook& Book, const fs::path& Path) const {
        const auto found = std::ranges::find(Book.Rows(), Path, &GradeRow::Path);
        EXPECT_NE(found, Book.Rows().end()) << Path;
        return *found;
    }

    TempDirectory directory;
    std::string database = directory.File("class.db");
    fs::path folder = directory.Path() / "hand-ins";
};

TEST_F(GradebookTest, GradesEveryGoodHandInWithTheReviewsMarks) {
    HandInAll();
    Gradebook book(database);
    // Grade returns how many files it read, here one per hand-in.
    ASSERT_EQ(book.Grade(folder), Class().size());
    ASSERT_EQ(book.Rows().size(), Class().size());
    for (std::size_t i = 0; i < Class().size(); ++i) {
        const HandIn& handIn = Class()[i];
        const GradeRow& row = RowOf(book, HandInPath(i));
        SCOPED_TRACE(handIn.Session.PatientName);
        ASSERT_TRUE(row.Graded()) << row.Unreadable;
        EXPECT_EQ(row.Trainee, TraineeOf(handIn.Session));
        EXPECT_EQ(row.Patient, handIn.Session.PatientName);
        EXPECT_EQ(row.CheckNumber, handIn.Session.CheckNumber);
        EXPECT_EQ(row.ExamCode, "EX1");
        const std::vector<LogEntry>& log = handIn.Session.Log;
        // The time spent is at least the span from the first log entry to the last.
        EXPECT_GE(row.Spent, log.back().Time - log.front().Time) << "first to last entry";
        EXPECT_GT(row.Spent, 0);
        EXPECT_GT(row.Date, 0) << "the file's time";
        const auto& ears = handIn.Check.Ears;
        // Each count is the sum of both ears' counts in the review's check.
        EXPECT_EQ(row.Correct, ears[0].Correct + ears[1].Correct);
        EXPECT_EQ(row.Close, ears[0].Close + ears[1].Close);
        EXPECT_EQ(row.Wrong, ears[0].Wrong + ears[1].Wrong);
        EXPECT_EQ(row.MaskingNeeded, ears[0].MaskingNeeded + ears[1].MaskingNeeded);
        EXPECT_EQ(row.Missing, ears[0].Missing + ears[1].Missing);
        EXPECT_EQ(row.Accuracy, AudiogramCheck::Accuracy(handIn.Check));
        EXPECT_EQ(row.Procedure, handIn.Report.Procedure);
        // Findings is the total of Broken over every rule tally, and the gist is empty exactly
        // when that total is 0.
        int findings = 0;
        for (const RuleTally& tally : handIn.Report.Rules) {
            findings += tally.Broken;
        }
        EXPECT_EQ(row.Findings, findings);
        EXPECT_EQ(row.FindingGist.empty(), findings == 0);
    }
    EXPECT_EQ(RowOf(book, HandInPath(0)).Stenger, StengerOutcome::None);
    // The non-organic patient's hand-in shows a positive Stenger result; the normal one has none.
    EXPECT_EQ(RowOf(book, HandInPath(2)).Stenger, StengerOutcome::Positive);
    EXPECT_EQ(RowOf(book, HandInPath(1)).Findings, 1) << "the one slip";
}

TEST_F(GradebookTest, ASessionWithoutATraineeGradesAsUnnamed) {
    HandInAll();
    Gradebook book(database);
    book.Grade(folder);
    EXPECT_EQ(RowOf(book, HandInPath(2)).Trainee, "unnamed");
}

TEST_F(GradebookTest, ListsEveryBadFileWithItsReasonAndGradesTheRest) {
    HandInAll();
    const std::string good = ReadText(HandInPath(0));
    std::string newer = good;
    // The 11 characters of "version": are skipped and the digit after them becomes 999, so
    // "version": 1 reads as "version": 999.
    newer.replace(newer.find("\"version\": ") + 11, 1, "999");
    SessionRecord stranger = Class()[0].Session;
    stranger.PatientName = "Nobody";
    // A readable session naming a patient who is not in the database, saved in a subfolder.
    Save(folder / "sub" / "stranger.orviksession", stranger);
    // Each entry is a path below the folder, its contents, and a phrase the row's reason must
    // contain.
    const struct {
        const char* File;
        std::string Text;
        const char* Reason;
    } bad[] = {
        {"damaged.orviksession", "{\"format\": \"orvik-session\", ", "damaged"},
        {"truncated.orviksession", good.substr(0, good.size() / 2), "damaged"},
        {"foreign.orviksession", "{\"format\": \"spreadsheet\"}", "not an Orvik session"},
        {"sub/deeper/newer.orviksession", newer, "newer version"},
    };
    for (const auto& file : bad) {
        WriteText(folder / file.File, file.Text);
    }
    // A file without the session extension, which the count below leaves out.
    WriteText(folder / "notes.txt", "not a hand-in");

    Gradebook book(database);
    book.Grade(folder);
    // One row for each hand-in, each bad file and the stranger; notes.txt gets no row.
    ASSERT_EQ(book.Rows().size(), Class().size() + std::size(bad) + 1) << "every file once";
    // Rows come sorted by path, subfolders included.
    EXPECT_TRUE(std::ranges::is_sorted(book.Rows(), {}, &GradeRow::Path));
    for (const auto& file : bad) {
        const GradeRow& row = RowOf(book, folder / file.File);
        EXPECT_FALSE(row.Graded()) << file.File;
        EXPECT_NE(row.Unreadable.find(file.Reason), std::string::npos)
            << file.File << ": " << row.Unreadable;
    }
    const GradeRow& strangerRow = RowOf(book, folder / "sub" / "stranger.orviksession");
    EXPECT_EQ(strangerRow.Unreadable, "the patient \"Nobody\" with check number " +
                                          std::to_string(stranger.CheckNumber) +
                                          " is not in the database");
    // The trainee is still read from a file that could not be graded.
    EXPECT_EQ(strangerRow.Trainee, "ada") << "whose it is, still";
    for (std::size_t i = 0; i < Class().size(); ++i) {
        EXPECT_TRUE(RowOf(book, HandInPath(i)).Graded());
    }
}

TEST_F(GradebookTest, SummarisesTheRulesBrokenAndEachPatient) {
    HandInAll();
    // A second hand-in of ben's session under another name, so two trainees have broken the
    // threshold-step rule.
    SessionRecord again = Class()[1].Session;
    again.Trainee = "cleo";
    Save(folder / "again.orviksession", again);
    Gradebook book(database);
    book.Grade(folder);
    const ClassSummary summary = SummaryOf(book.Rows());

    // There is one summary for every rule in AllRules, rules nobody broke included, with 0
    // trainees.
    ASSERT_EQ(summary.Rules.size(), AllRules().size());
    for (const RuleSummary& rule : summary.Rules) {
        SCOPED_TRACE(std::string(RuleName(rule.Checked)));
        if (rule.Checked == Rule::ThresholdSteps) {
            EXPECT_EQ(rule.Trainees, 2) << "ben and cleo";
            ASSERT_EQ(rule.Worst.size(), 2u);
            // Both hand-ins are the same session, so each broke the rule once.
            EXPECT_EQ(rule.Worst[0].Broken, 1);
        } else {
            EXPECT_EQ(rule.Trainees, 0);
        }
    }
    // Three patients are summarised; the conductive one, at index 1, has two hand-ins, and its
    // mean accuracy equals one check's, as both hand-ins are the same session.
    ASSERT_EQ(summary.Patients.size(), 3u);
    const PatientSummary& conductive = summary.Patients[1];
    EXPECT_EQ(conductive.Patient, "RightConductive40");
    EXPECT_EQ(conductive.HandIns, 2);
    EXPECT_EQ(conductive.MeanAccuracy, AudiogramCheck::Accuracy(Class()[1].Check));
    EXPECT_EQ(summary.Patients[0].HandIns, 1);
}

TEST_F(GradebookTest, TheCsvHasAHeaderAndOneRowPerHandIn) {
    HandInAll();
    WriteText(folder / "damaged.orviksession", "{");
    Gradebook book(database);
    book.Grade(folder);
    // The CSV text is parsed back into rows; the first is the header.
    const auto rows = CsvText::Rows(GradeCsv::Text(book.Rows()));
    ASSERT_EQ(rows.size(), 1 + book.Rows().size());
    const std::vector<std::string>& header = rows[0];
    // Gives the index of a column by its header name, recording a failure if there is none.
    const auto column = [&](const char* Name) {
        const auto found = std::ranges::find(header, Name);
        EXPECT_NE(found, header.end()) << Name;
        return static_cast<std::size_t>(found - header.begin());
    };
    // Data rows follow the book's row order, so CSV row i is book row i - 1.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const GradeRow& row = book.Rows()[i - 1];
        ASSERT_EQ(rows[i].size(), header.size());
        EXPECT_EQ(rows[i][column("file")], row.Path.string());
        EXPECT_EQ(rows[i][column("trainee")], row.Trainee);
        EXPECT_EQ(rows[i][column("unreadable")], row.Unreadable);
        // Missing values, as on the damaged file's row, are written as empty fields.
        EXPECT_EQ(rows[i][column("accuracy")], row.Accuracy ? std::to_string(*row.Accuracy) : "");
        EXPECT_EQ(rows[i][column("procedure")],
                  row.Procedure ? std::to_string(*row.Procedure) : "");
        EXPECT_EQ(rows[i][column("findings")], row.Graded() ? std::to_string(row.Findings) : "");
        EXPECT_EQ(rows[i][column("stenger")], row.Graded() ? StengerWord(row.Stenger) : "");
        EXPECT_EQ(rows[i][column("date")], GradeCsv::DateText(row.Date));
    }
}

TEST_F(GradebookTest, GradingAgainReadsOnlyNewAndChangedFiles) {
    HandInAll();
    Gradebook book(database);
    // The first grading reads all three files; a second, with nothing changed, reads none.
    ASSERT_EQ(book.Grade(folder), 3u);
    EXPECT_EQ(book.Grade(folder), 0u) << "nothing new";

    SessionRecord renamed = Class()[0].Session;
    renamed.Trainee = "ada lovelace";
    // One file rewritten and one added in a subfolder: two files to read.
    Save(HandInPath(0), renamed);
    Save(folder / "late" / "new.orviksession", Class()[1].Session);
    EXPECT_EQ(book.Grade(folder), 2u) << "the changed file and the new one";
    EXPECT_EQ(RowOf(book, HandInPath(0)).Trainee, "ada lovelace");
    // The three first rows plus the new file's row.
    EXPECT_EQ(book.Rows().size(), 4u);

    fs::remove(HandInPath(2));
    EXPECT_EQ(book.Grade(folder), 0u);
    // A file that is gone loses its row and is not counted as read.
    EXPECT_EQ(book.Rows().size(), 3u) << "a file gone is dropped";

    Patient extra = Patient();
    extra.SetPatientName("Extra");
    ASSERT_EQ(PatientCopy::AddToDatabase(database, extra), 0);
    // Any change to the database grades every file still present again: hand-in-0, hand-in-1 and
    // late/new.
    EXPECT_EQ(book.Grade(folder), 3u) << "a changed database grades every file again";
}

} // namespace
