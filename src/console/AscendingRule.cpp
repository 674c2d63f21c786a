/*
 * Decides whether a presentation counts as ascending; any one of three independent tests suffices.
 */
#include "console/AscendingRule.h"

namespace AscendingRule {

bool IsAscending(const StimulusState& Old, const StimulusState& New, PresentingChannel Channel,
                 bool LastResponded, bool PreviousResponded) {
    // Both frequencies must differ, so moving only the tone dial, as with unlinked dials, does not
    // count.
    const bool frequenciesChanged =
        Old.Tone1.Frequency != New.Tone1.Frequency && Old.Noise.Frequency != New.Noise.Frequency;
    const bool levelWentUp = Channel == PresentingChannel::Signal
                                 ? Old.Tone1.Level < New.Tone1.Level
                                 : Old.Noise.Level < New.Noise.Level;
    const bool lastTwoUnanswered = !LastResponded && !PreviousResponded;
    return frequenciesChanged || levelWentUp || lastTwoUnanswered;
}

} // namespace AscendingRule
