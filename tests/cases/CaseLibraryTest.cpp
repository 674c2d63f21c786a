/*
 * Checks every .json file in ORVIK_CASES_DIR as one parameterised instance. Each file must read
 * without error and be written back to the same bytes. It must build exactly its target. A session
 * that follows the rule book on it must raise no finding, mark nothing wrong or needing masking,
 * and give at least 95 percent of graded points correct. Its Stenger test must be applied and
 * positive exactly when the case has a non-organic part. The library as a whole must cover every
 * profile with at least 24 files.
 */
#include "Targets.h"
#include "cases/CaseFile.h"
#include "support/TextbookSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

// The shipped case library: every case file reads in its canonical layout, builds exactly, and a
// trainee who follows the rule book gets it right.
namespace {

namespace fs = std::filesystem;
using TestTargets::Differences;
using Mark = AudiogramCheck::Mark;

std::vector<fs::path> CaseFiles() {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(ORVIK_CASES_DIR)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Sorted so the order of test instances does not depend on how the directory lists its
    // entries.
    std::sort(files.begin(), files.end());
    return files;
}

std::string TextOf(const fs::path& File) {
    // Read in binary so the text compares byte for byte with what WriteCase produces, line endings
    // included.
    std::ifstream in(File, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Cases::Case CaseIn(const fs::path& File) {
    return Cases::ReadCase(TextOf(File));
}

// "presbycusis-mild.json": "PresbycusisMild".
std::string TestName(const fs::path& File) {
    std::string name;
    bool upper = true;
    for (const char c : File.stem().string()) {
        if (c == '-') {
            upper = true;
        } else {
            // The cast to unsigned char keeps std::toupper defined for characters with the high
            // bit set.
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
    }
    return name;
}

// True when either ear has a non-organic part.
bool NonOrganic(const Cases::Target& Wanted) {
    return Wanted.Of(Ear::Left).NonOrganic > 0 || Wanted.Of(Ear::Right).NonOrganic > 0;
}

// The points the check does not mark correct, for the failure message.
std::string NotCorrect(const AudiogramCheck::Result& Check) {
    std::ostringstream out;
    for (const AudiogramCheck::PointMark& point : Check.Points) {
        if (point.Grade != Mark::Correct) {
            const AudiogramPoint& stored = point.Point;
            // Each line gives the grade, the stored point and the check's reason.
            out << "grade " << static_cast<int>(point.Grade) << " at " << stored.Ear << " "
                << stored.Frequency << " Hz, transducer " << static_cast<int>(stored.Transducer)
                << ": stored " << stored.Level << (stored.Responded ? "" : " no response")
                << (stored.Masking ? " masked" : "") << "; " << point.Why << "\n";
        }
    }
    return out.str();
}

class CaseLibrary : public ::testing::TestWithParam<fs::path> {};

TEST_P(CaseLibrary, ReadsInTheCanonicalLayout) {
    const std::string text = TextOf(GetParam());
    try {
        const Cases::Case read = Cases::ReadCase(text);
        // The file must equal what WriteCase makes of it, so a file that is valid but laid out
        // differently fails.
        EXPECT_EQ(text, Cases::WriteCase(read));
        EXPECT_FALSE(read.History.empty());
        EXPECT_FALSE(read.Teaches.empty());
    } catch (const Cases::CaseFileError& error) {
        FAIL() << error.what();
    }
}

TEST_P(CaseLibrary, BuildsExactlyItsTarget) {
    const Cases::Case read = CaseIn(GetParam());
    const Cases::Built built = Cases::BuildCase(read);
    std::string refusals;
    for (const Cases::Refusal& refused : built.Refusals) {
        refusals += Cases::Describe(refused) + "\n";
    }
    ASSERT_TRUE(built.Made) << refusals;
    EXPECT_EQ(Differences(read.Wanted, built), "");
}

// Following the rule book gives no finding, every place it requires, the points it grades
// correct but for masking dilemmas, and a positive Stenger test exactly on a feigned loss.
TEST_P(CaseLibrary, TheTextbookTraineeGetsItRight) {
    const Cases::Case read = CaseIn(GetParam());
    const Cases::Built built = Cases::BuildCase(read);
    ASSERT_TRUE(built.Made);
    // The session is run on the built patient, given the better ear of the target.
    const TextbookSession session(*built.Made, read.Wanted.BetterEar());
    EXPECT_EQ(session.Findings(), "");
    EXPECT_TRUE(session.check.Missing.empty());
    // Dilemma points are left out of the count that the 95 percent rule applies to.
    const int graded =
        static_cast<int>(session.check.Points.size()) - session.Marked(Mark::Dilemma);
    // For example, 40 graded points need at least 38 correct, since 100 * 38 = 3800 reaches 95 *
    // 40.
    EXPECT_GE(100 * session.Marked(Mark::Correct), 95 * graded) << NotCorrect(session.check);
    EXPECT_EQ(session.Marked(Mark::Wrong), 0) << NotCorrect(session.check);
    EXPECT_EQ(session.Marked(Mark::MaskingNeeded), 0) << NotCorrect(session.check);
    const bool feigned = NonOrganic(read.Wanted);
    // The Stenger rule must be applied exactly when some ear has a non-organic part, and then
    // exactly once and positive.
    EXPECT_EQ(session.Tally(Rule::Stenger).Applied(), feigned);
    if (feigned) {
        ASSERT_EQ(session.trainee.stengerTests.size(), 1u);
        EXPECT_TRUE(session.trainee.stengerTests.front().Positive);
    } else {
        EXPECT_TRUE(session.trainee.stengerTests.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CaseLibrary, ::testing::ValuesIn(CaseFiles()),
                         [](const auto& Info) { return TestName(Info.param); });

TEST(CaseLibraryContents, CoversEveryProfile) {
    std::set<Cases::Profile> covered;
    for (const fs::path& file : CaseFiles()) {
        covered.insert(CaseIn(file).Kind);
    }
    for (const Cases::ProfileName& profile : Cases::Profiles) {
        EXPECT_TRUE(covered.count(profile.Named)) << profile.Id;
    }
    // Besides covering each profile, the library must hold at least 24 files.
    EXPECT_GE(CaseFiles().size(), 24u);
}

} // namespace
