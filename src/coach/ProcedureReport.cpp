/*
 * Builds the session report and formats its findings for reading. Make runs ProcedureCoach::Judge
 * once and sets notes aside. It counts every other judgement against its rule's tally, keeping
 * only the broken ones as findings, then derives the procedure mark from the tallies and the
 * accuracy mark from the check when one is given. Grouped and Places condense findings into one
 * line per rule and gist, and EntryLabel names a log entry by its number and time.
 */
#include "coach/ProcedureReport.h"

#include "coach/ProcedureCoach.h"

#include <algorithm>
#include <cmath>

namespace ProcedureReports {

ProcedureReport Make(const std::vector<LogEntry>& Log, const TraineeAudiogram& Audiogram,
                     const std::optional<AudiogramCheck::Result>& Check,
                     const std::vector<StengerRecord>& StengerTests,
                     const CoachSettings& Settings) {
    ProcedureReport report;
    // Every rule gets a tally first, so rules that never applied still appear with zero counts and
    // the lookup below can find any judged rule.
    for (const Rule rule : AllRules()) {
        report.Rules.push_back({rule, 0, 0, {}});
    }
    for (Judgement& judged : ProcedureCoach::Judge(Log, Audiogram, Settings)) {
        if (judged.IsNote()) {
            report.Notes.push_back(std::move(judged));
            continue;
        }
        // The tally is looked up by rule, and dereferencing the result relies on Judge returning
        // only rules that AllRules lists.
        RuleTally& tally =
            *std::find_if(report.Rules.begin(), report.Rules.end(),
                          [&](const RuleTally& Tally) { return Tally.Checked == judged.Checked; });
        if (judged.Kept) {
            ++tally.Kept;
        } else {
            ++tally.Broken;
            tally.Findings.push_back(std::move(judged));
        }
    }
    // Procedure is the unweighted mean of each applied rule's kept share. Rule A with 3 kept and 1
    // broken (0.75) and rule B with 1 kept (1.0) give lround(100 × 1.75 / 2) = 88, however many
    // occasions each rule had.
    double shares = 0;
    int applied = 0;
    for (const RuleTally& tally : report.Rules) {
        if (tally.Applied()) {
            shares += static_cast<double>(tally.Kept) / (tally.Kept + tally.Broken);
            ++applied;
        }
    }
    // With no rule applied, the procedure mark stays empty rather than dividing by zero.
    if (applied > 0) {
        report.Procedure = static_cast<int>(std::lround(100.0 * shares / applied));
    }
    if (Check) {
        report.Accuracy = AudiogramCheck::Accuracy(*Check);
    }
    report.StengerTests = StengerTests;
    return report;
}

std::string EntryLabel(const std::vector<LogEntry>& Log, std::size_t Entry) {
    // Entries are numbered from 1, and the time is added only for an index inside the log. For
    // example, index 11 with Time 83500 ms gives 83 whole seconds and the label "#12 at 1:23".
    std::string label(1, '#');
    label += std::to_string(Entry + 1);
    if (Entry < Log.size()) {
        const std::int64_t seconds = Log[Entry].Time / 1000;
        label += " at ";
        label += std::to_string(seconds / 60);
        label += seconds % 60 < 10 ? ":0" : ":";
        label += std::to_string(seconds % 60);
    }
    return label;
}

std::vector<FindingGroup> Grouped(const std::vector<Judgement>& Findings) {
    std::vector<FindingGroup> groups;
    // keys points into Findings, which the caller keeps alive for the whole call.
    std::vector<const std::string*> keys; // each group's gist, or its advice where it has none
    for (const Judgement& finding : Findings) {
        const std::string& said = finding.IsNote() ? finding.Note : finding.Advice;
        const std::string& key = finding.Gist.empty() ? said : finding.Gist;
        std::size_t at = 0;
        // A linear search for a group with the same rule and key; because of it, groups stay in
        // the order of their first finding.
        while (at < groups.size() && (groups[at].Checked != finding.Checked || *keys[at] != key)) {
            ++at;
        }
        if (at == groups.size()) {
            // A new group starts with this finding's own words, meaning its advice, or its note
            // text for a note.
            groups.push_back({finding.Checked, said, 0, {}, 0});
            keys.push_back(&key);
        }
        FindingGroup* group = &groups[at];
        // One occasion is told with its particulars, many by what they have in common.
        if (++group->Count == 2) {
            group->Advice = key;
        }
        if (!finding.Entries.empty()) {
            // Only the first PlacesNamed occasions are named, but LastEntry still tracks the
            // latest entry over all occasions. A finding without entries is counted yet names no
            // place.
            if (group->FirstEntries.size() < PlacesNamed) {
                group->FirstEntries.push_back(finding.Entries.front());
            }
            group->LastEntry = std::max(group->LastEntry, finding.Entries.back());
        }
    }
    return groups;
}

std::string Places(const FindingGroup& Group, const std::vector<LogEntry>& Log) {
    std::string places;
    for (const std::size_t entry : Group.FirstEntries) {
        places += (places.empty() ? "" : ", ") + EntryLabel(Log, entry);
    }
    if (Group.Count == 1) {
        return places;
    }
    // Occasions beyond the named ones, including any without entries, are summed into "and N
    // more". With Count 4 and three named, the text ends "and 1 more".
    const std::size_t more = Group.Count - Group.FirstEntries.size();
    return std::to_string(Group.Count) + " times: " + places +
           (more > 0 ? " and " + std::to_string(more) + " more" : "");
}

} // namespace ProcedureReports
