#pragma once

#include "audiogram/AudiogramCheck.h"

#include <string>
#include <string_view>

// The check in words, the same on the audiogram panel, in the review and on the exported page.
// The rule book's grade comes first; what the model says of the patient follows apart.
namespace CheckWords {

// "Right earphone 1000 Hz 45 dB".
std::string Describe(const AudiogramPoint& Point);

// "correct", "close", "wrong", "masking needed", "masking dilemma".
std::string_view GradeName(AudiogramCheck::Mark Grade);

// "wrong: the ear answers at 45 dB. Ear threshold 45 dB; unmasked, the left ear answers at
// 25 dB (the model's account)": the grade, why, and the patient's values where they may show.
std::string Explain(const AudiogramCheck::PointMark& Mark);

// One line an ear, right first ("Right: 3 correct, 1 close, 0 wrong, 1 masking needed, 8
// missing"), and the accuracy mark.
std::string Summary(const AudiogramCheck::Result& Check);

} // namespace CheckWords
