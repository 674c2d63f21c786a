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
// Stenger test: with no sign of a non-organic loss, the report suggests one in a note that no mark
// counts.
TEST(ProcedureReport, CountsEachRuleKeptAndBrokenWithTheEntries) {
    Logbook book;
    book.Tone(Ear::Left, 1000).Measure(15).Tone(Ear::Right, 1000).Search(35).Present(35, true, 300).Store();
    const ProcedureReport report = ProcedureReports::Make(book.Log, book.Audiogram, {}, {});
    ASSERT_EQ(report.Rules.size(), AllRules().size());
    const RuleTally& length = Tally(report, Rule::PresentationLength);
    EXPECT_EQ(length.Kept, 16);
    EXPECT_EQ(length.Broken, 1);
    ASSERT_EQ(length.Findings.size(), 1u);
    EXPECT_EQ(length.Findings[0].Entries, (std::vector<std::size_t>{17}));
    EXPECT_FALSE(Tally(report, Rule::Stenger).Applied());
    ASSERT_EQ(report.Notes.size(), 1u);
    EXPECT_EQ(report.Notes[0].Checked, Rule::Stenger);
    EXPECT_EQ(report.Notes[0].Entries, (std::vector<std::size_t>{8, 18}));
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

TEST(ProcedureReport, AnEmptySessionHasNoProcedureMark) {
    const ProcedureReport report = ProcedureReports::Make({}, {}, {}, {});
    EXPECT_EQ(report.Procedure, std::nullopt);
}

// The same advice given many times is one group that says how often and where it began; other
// advice of the same rule is a group of its own.
TEST(ProcedureReport, FindingsOfTheSameAdviceAreGroupedWithTheirFirstPlaces) {
    std::vector<Judgement> findings;
    for (std::size_t i = 0; i < 397; ++i) {
        findings.push_back({Rule::PresentationLength, false, {2 * i, 2 * i + 1},
                            "Hold each tone; this one lasted " + std::to_string(i) + " ms.",
                            "Hold each tone."});
    }
    findings.insert(findings.begin() + 5, {Rule::PresentationLength, false, {11}, "Other."});
    findings.push_back({Rule::TestOrder, false, {900}, "Begin at 1000 Hz, not 2000 Hz.", "Hold each tone."});
    const std::vector<FindingGroup> groups = ProcedureReports::Grouped(findings);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0], (FindingGroup{Rule::PresentationLength, "Hold each tone.", 397, {0, 2, 4},
                                       793}))
        << "many occasions are told by their gist";
    EXPECT_EQ(groups[1].Advice, "Other.");
    EXPECT_EQ(groups[2].Advice, "Begin at 1000 Hz, not 2000 Hz.") << "one is told as it was";

    std::vector<LogEntry> log(1000);
    for (std::size_t i = 0; i < log.size(); ++i) {
        log[i].Time = static_cast<std::int64_t>(i) * 1000;
    }
    EXPECT_EQ(ProcedureReports::Places(groups[0], log),
              "397 times: #1 at 0:00, #3 at 0:02, #5 at 0:04 and 394 more");
    EXPECT_EQ(ProcedureReports::Places(groups[1], log), "#12 at 0:11");
}

TEST(ProcedureReport, EntriesAreNamedByNumberAndTime) {
    std::vector<LogEntry> log(3);
    log[2].Time = 83'400;
    EXPECT_EQ(ProcedureReports::EntryLabel(log, 2), "#3 at 1:23");
    log[2].Time = 5'000;
    EXPECT_EQ(ProcedureReports::EntryLabel(log, 2), "#3 at 0:05");
}

} // namespace
