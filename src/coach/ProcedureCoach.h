#pragma once

#include "audiogram/TraineeAudiogram.h"
#include "rulebook/CoachSettings.h"
#include "coach/Judgement.h"
#include "session/LogEntry.h"

#include <vector>

// The clinical supervisor: judges a session's procedure from its log and the trainee's audiogram.
// It reads nothing of the patient, so a handed-in session is judged as it was practised.
namespace ProcedureCoach {

// Every occasion on which a rule applied, kept or broken, ordered by the last entry that shows it
// (the order in which they became visible).
std::vector<Judgement> Judge(const std::vector<LogEntry>& Log, const TraineeAudiogram& Audiogram,
                             const CoachSettings& Settings = {});

// The broken ones: the coach's findings.
std::vector<Judgement> Findings(const std::vector<LogEntry>& Log, const TraineeAudiogram& Audiogram,
                                const CoachSettings& Settings = {});

// One line for a finding: the rule's name and its advice; for a note, the rule's name and the
// note's words.
std::string Sentence(const Judgement& Finding);
std::string Sentence(Rule Checked, const std::string& Advice);

} // namespace ProcedureCoach
