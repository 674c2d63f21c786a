#include "coach/RuleContext.h"

#include <algorithm>
#include <cstdlib>

namespace Rules {

// One judgement per session: the ears' air thresholds differ enough at some frequency, and a
// Stenger test was or was not run.
void Stenger(const RuleContext& Context, std::vector<Judgement>& Out) {
    std::vector<std::int16_t> suspicious;
    std::vector<std::size_t> entries;
    for (const AudiogramPoint& point : Context.Audiogram.Points()) {
        if (point.Ear != 0 || ConductionOf(point.Transducer) != Conduction::Air ||
            !point.Responded) {
            continue;
        }
        const auto right =
            ProcedureLog::Threshold(Context.Audiogram, 1, Conduction::Air, point.Frequency);
        if (!right || std::abs(*right - point.Level) < Context.Settings.StengerDifference) {
            continue;
        }
        suspicious.push_back(point.Frequency);
        for (const AudiogramPoint* stored :
             {&point, Context.Audiogram.Find({1, Conduction::Air, point.Frequency})}) {
            if (const auto at = ProcedureLog::StoreEntry(Context.Log, *stored)) {
                entries.push_back(*at);
            }
        }
    }
    if (suspicious.empty()) {
        return;
    }
    Judgement judged{Rule::Stenger, false, {}, {}};
    for (const ProcedureLog::Signal& signal : ProcedureLog::Signals(Context.Log)) {
        if (ProcedureLog::IsStenger(signal.Presented->Console)) {
            judged.Kept = true;
            entries.push_back(signal.Entry);
        }
    }
    std::sort(entries.begin(), entries.end());
    judged.Entries = std::move(entries);
    if (!judged.Kept) {
        std::string frequencies;
        for (const std::int16_t frequency : suspicious) {
            frequencies += (frequencies.empty() ? "" : ", ") + AdviceText::Hz(frequency);
        }
        judged.Advice = "The ears differ by " + AdviceText::Db(Context.Settings.StengerDifference) +
                        " or more at " + frequencies +
                        ": run a Stenger test to rule out a non-organic loss.";
        judged.Gist = "Run a Stenger test where the ears differ by " +
                      AdviceText::Db(Context.Settings.StengerDifference) + " or more.";
    }
    Out.push_back(std::move(judged));
}

} // namespace Rules
