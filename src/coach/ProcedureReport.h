#pragma once

#include "audiogram/AudiogramCheck.h"
#include "coach/CoachSettings.h"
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
    // Percentages, 0 to 100. Accuracy: each required or stored point counts 1 when correct, a
    // half when close, nothing otherwise; empty without a check. Procedure: the mean over the
    // rules that applied of the share of their occasions kept; empty when none applied.
    std::optional<int> Accuracy;
    std::optional<int> Procedure;
    std::vector<StengerRecord> StengerTests;
};

namespace ProcedureReports {

ProcedureReport Make(const std::vector<LogEntry>& Log, const TraineeAudiogram& Audiogram,
                     const std::optional<AudiogramCheck::Result>& Check,
                     const std::vector<StengerRecord>& StengerTests,
                     const CoachSettings& Settings = {});

// The accuracy mark of a check alone.
std::optional<int> Accuracy(const AudiogramCheck::Result& Check);

// "#12 at 1:23": an entry's number from 1 and its time since the start, for reading it in the log.
std::string EntryLabel(const std::vector<LogEntry>& Log, std::size_t Entry);

} // namespace ProcedureReports
