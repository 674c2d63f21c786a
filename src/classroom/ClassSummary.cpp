/*
 * Builds the class summary from grade rows in two passes. One pass runs per rule and collects the
 * hand-ins that broke it. The other groups rows by patient name and check number, to count
 * hand-ins and average accuracy. Rows that are not Graded() count in neither pass.
 */
#include "classroom/ClassSummary.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

RuleSummary SummaryOf(Rule Checked, const std::vector<GradeRow>& Rows) {
    RuleSummary summary{.Checked = Checked, .Trainees = 0, .Worst = {}};
    std::set<std::string> trainees;
    for (const GradeRow& row : Rows) {
        for (const auto& [rule, broken] : row.Broken) {
            // Each broken entry for the rule adds one case. If a row listed the same rule twice,
            // it would appear twice in Worst, but the set still counts its trainee once.
            if (rule == Checked && row.Graded()) {
                summary.Worst.push_back({row.Trainee, row.Path, broken});
                trainees.insert(row.Trainee);
            }
        }
    }
    // The stable sort puts the highest Broken first and keeps row order among equal counts; counts
    // 2, 5, 2 become 5, 2, 2, with the two 2s in their first order.
    std::ranges::stable_sort(summary.Worst, std::greater{}, &RuleSummary::Case::Broken);
    summary.Trainees = static_cast<int>(trainees.size());
    return summary;
}

} // namespace

ClassSummary SummaryOf(const std::vector<GradeRow>& Rows) {
    ClassSummary summary;
    for (Rule rule : AllRules()) {
        summary.Rules.push_back(SummaryOf(rule, Rows));
    }
    struct Tally {
        int HandIns = 0;
        int Marked = 0;
        double Sum = 0;
    };
    // Keying a std::map by (name, check number) orders patients by name, then number. The same
    // name with another check number is a separate patient.
    std::map<std::tuple<std::string, std::int32_t>, Tally> patients;
    for (const GradeRow& row : Rows) {
        if (!row.Graded()) {
            continue;
        }
        Tally& tally = patients[{row.Patient, row.CheckNumber}];
        ++tally.HandIns;
        // Rows without an accuracy count as hand-ins but stay out of the mean. Accuracies 80 and
        // 90 plus one unmarked row give 3 hand-ins and a mean of 85.
        if (row.Accuracy) {
            ++tally.Marked;
            tally.Sum += *row.Accuracy;
        }
    }
    for (const auto& [patient, tally] : patients) {
        summary.Patients.push_back({.Patient = std::get<0>(patient),
                                    .CheckNumber = std::get<1>(patient),
                                    .HandIns = tally.HandIns,
                                    .MeanAccuracy = tally.Marked > 0
                                                        ? std::optional(tally.Sum / tally.Marked)
                                                        : std::nullopt});
    }
    return summary;
}
