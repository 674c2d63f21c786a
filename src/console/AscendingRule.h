#pragma once

#include "patient/StimulusState.h"

// Whether a presentation belongs to an ascending approach, from the stimulus of the previous
// presentation of either button (or of start-up) and the new one:
// - the tone frequency and the noise frequency both changed; or
// - the level of the presenting channel went up (Tone1 for channel 1, Noise for channel 2); or
// - neither of the last two presentations got a response.
namespace AscendingRule {

enum class PresentingChannel { Signal, Masker };

bool IsAscending(const StimulusState& Old, const StimulusState& New, PresentingChannel Channel,
                 bool LastResponded, bool PreviousResponded);

} // namespace AscendingRule
