#include "coach/ProcedureReport.h"
#include "Logbook.h"

#include <gtest/gtest.h>

namespace {

const RuleTally& Tally(const ProcedureReport& Report, Rule Checked) {
    for (const RuleTally& tally : Report.Rules) {
        if (tally.Checked == Checked) {
            return tally;
        }
    }
    throw std::logic_error("rule missing from the report");
}

// Two searches at 1000 Hz, the second's last tone too short and its ears 20 dB apart without a
// Stenger test.
TEST(ProcedureReport, CountsEachRuleKeptAndBrokenWithTheEntries) {
    Logbook book;
    book.Tone(0, 1000).Measure(15).Tone(1, 1000).Search(35).Present(35, true, 300).Store();
    const ProcedureReport report = ProcedureReports::Make(book.Log, book.Audiogram, {}, {});
    ASSERT_EQ(report.Rules.size(), AllRules().size());
    const RuleTally& length = Tally(report, Rule::PresentationLength);
    EXPECT_EQ(length.Kept, 16);
    EXPECT_EQ(length.Broken, 1);
    ASSERT_EQ(length.Findings.size(), 1u);
    EXPECT_EQ(length.Findings[0].Entries, (std::vector<std::size_t>{17}));
    const RuleTally& stenger = Tally(report, Rule::Stenger);
    EXPECT_EQ(stenger.Kept, 0);
    EXPECT_EQ(stenger.Broken, 1);
    EXPECT_FALSE(Tally(report, Rule::OverMasking).Applied());
    EXPECT_EQ(report.Accuracy, std::nullopt) << "no check made";
    // Each rule that applied counts alike, however often.
    int applied = 0;
    double shares = 0;
    for (const RuleTally& tally : report.Rules) {
        if (tally.Applied()) {
            ++applied;
            shares += double(tally.Kept) / (tally.Kept + tally.Broken);
        }
    }
    EXPECT_EQ(report.Procedure, static_cast<int>(std::lround(100 * shares / applied)));
    EXPECT_LT(*report.Procedure, 100);
}

TEST(ProcedureReport, AccuracyGivesHalfForClose) {
    AudiogramCheck::Result check;
    check.Ears[0] = {.Correct = 3, .Close = 2, .Wrong = 1, .MaskingNeeded = 0, .Missing = 2};
    check.Ears[1] = {.Correct = 2, .Close = 0, .Wrong = 0, .MaskingNeeded = 1, .Missing = 1};
    EXPECT_EQ(ProcedureReports::Accuracy(check), 50); // 6 of 12
    EXPECT_EQ(ProcedureReports::Accuracy(AudiogramCheck::Result{}), std::nullopt);
}

TEST(ProcedureReport, AnEmptySessionHasNoProcedureMark) {
    const ProcedureReport report = ProcedureReports::Make({}, {}, {}, {});
    EXPECT_EQ(report.Procedure, std::nullopt);
}

TEST(ProcedureReport, EntriesAreNamedByNumberAndTime) {
    std::vector<LogEntry> log(3);
    log[2].Time = 83'400;
    EXPECT_EQ(ProcedureReports::EntryLabel(log, 2), "#3 at 1:23");
    log[2].Time = 5'000;
    EXPECT_EQ(ProcedureReports::EntryLabel(log, 2), "#3 at 0:05");
}

} // namespace
