#pragma once

#include "audiogram/AudiogramCheck.h"
#include "rulebook/CoachSettings.h"
#include "coach/Judgement.h"
#include "session/LogEntry.h"
#include "session/StengerRecord.h"

#include <optional>
#include <string>
#include <vector>

// The report a supervisor writes after a session: how often each rule was kept and broken, with
// the entries, and a mark for accuracy and one for procedure.
struct RuleTally {
    Rule Checked = Rule::ThresholdSteps;
    int Kept = 0;
    int Broken = 0;
    std::vector<Judgement> Findings; // the broken occasions, in log order

    bool Applied() const { return Kept + Broken > 0; }
};

struct ProcedureReport {
    std::vector<RuleTally> Rules; // every rule, in the order of AllRules()
    // Percentages, 0 to 100. Accuracy: the check's (AudiogramCheck::Accuracy); empty without a
    // check. Procedure: the mean over the rules that applied of the share of their occasions
    // kept; empty when none applied.
    std::optional<int> Accuracy;
    std::optional<int> Procedure;
    std::vector<StengerRecord> StengerTests;
    std::vector<Judgement> Notes; // in log order; no mark counts them
};

// The findings of one rule that give the same advice, gathered: a fault made four hundred times
// is one line that says how often, with the first places it was made. Notes gather alike.
struct FindingGroup {
    Rule Checked = Rule::ThresholdSteps;
    std::string Advice;
    std::size_t Count = 0;
    std::vector<std::size_t> FirstEntries; // the first log entry of each of its first occasions
    std::size_t LastEntry = 0;             // the last log entry of its last occasion

    bool operator==(const FindingGroup&) const = default;
};

namespace ProcedureReports {

// How many places a group names.
inline constexpr std::size_t PlacesNamed = 3;

// Findings (or notes) gathered by rule and by the gist of their advice, in the order of their
// first occasions. A group of one keeps the finding's own advice (a note's words), a larger one
// the gist.
std::vector<FindingGroup> Grouped(const std::vector<Judgement>& Findings);

// "4 times: #3 at 0:05, #9 at 0:21, #15 at 0:40 and 1 more"; "#3 at 0:05" for one occasion.
std::string Places(const FindingGroup& Group, const std::vector<LogEntry>& Log);

ProcedureReport Make(const std::vector<LogEntry>& Log, const TraineeAudiogram& Audiogram,
                     const std::optional<AudiogramCheck::Result>& Check,
                     const std::vector<StengerRecord>& StengerTests,
                     const CoachSettings& Settings = {});

// "#12 at 1:23": an entry's number from 1 and its time since the start, for reading it in the log.
std::string EntryLabel(const std::vector<LogEntry>& Log, std::size_t Entry);

} // namespace ProcedureReports
