/*
 * Runs the five rule families in a fixed order over one shared context, each appending to the same
 * list. It then sorts and deduplicates each judgement's entries and orders the judgements by their
 * latest entry. Findings keeps only broken judgements, and Sentence renders one line each.
 */
#include "coach/ProcedureCoach.h"

#include "coach/RuleContext.h"

#include <algorithm>

namespace ProcedureCoach {

namespace {

std::size_t LastEntry(const Judgement& Judged) {
    // A judgement with no entries counts as entry 0, so it sorts first.
    return Judged.Entries.empty() ? 0 : Judged.Entries.back();
}

} // namespace

std::vector<Judgement> Judge(const std::vector<LogEntry>& Log, const TraineeAudiogram& Audiogram,
                             const CoachSettings& Settings) {
    const RuleContext context{Log, Audiogram, Settings, ProcedureLog::Runs(Log)};
    std::vector<Judgement> judged;
    for (const auto family :
         {Rules::Search, Rules::Order, Rules::WhenToMask, Rules::HowToMask, Rules::Stenger}) {
        family(context, judged);
    }
    for (Judgement& judgement : judged) {
        // Sorting and deduplicating makes the last entry the latest one that shows the judgement.
        std::sort(judgement.Entries.begin(), judgement.Entries.end());
        judgement.Entries.erase(std::unique(judgement.Entries.begin(), judgement.Entries.end()),
                                judgement.Entries.end());
    }
    // The sort is stable, so judgements ending at the same entry keep the family order they were
    // produced in.
    std::stable_sort(judged.begin(), judged.end(), [](const Judgement& A, const Judgement& B) {
        return LastEntry(A) < LastEntry(B);
    });
    return judged;
}

std::vector<Judgement> Findings(const std::vector<LogEntry>& Log, const TraineeAudiogram& Audiogram,
                                const CoachSettings& Settings) {
    std::vector<Judgement> findings = Judge(Log, Audiogram, Settings);
    // Only judgements with Kept false remain, so notes marked kept by the masking rules drop out.
    std::erase_if(findings, [](const Judgement& Judged) { return Judged.Kept; });
    return findings;
}

std::string Sentence(const Judgement& Finding) {
    if (Finding.IsNote()) {
        return std::string(RuleName(Finding.Checked)) + " (note): " + Finding.Note;
    }
    return Sentence(Finding.Checked, Finding.Advice);
}

std::string Sentence(Rule Checked, const std::string& Advice) {
    return std::string(RuleName(Checked)) + ": " + Advice;
}

} // namespace ProcedureCoach
