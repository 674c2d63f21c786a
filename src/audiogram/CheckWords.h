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

// "correct. Graded against the unmasked answer, 25 dB; in the model the left ear hears the
// unmasked tone": the grade, why it is not correct, and, where the patient's values may show,
// what the rule book graded against and where the model heard the tone.
std::string Explain(const AudiogramCheck::PointMark& Mark);

// One line an ear, right first ("Right: 3 correct, 1 close, 0 wrong, 1 masking needed, 8
// missing"), and the accuracy mark.
std::string Summary(const AudiogramCheck::Result& Check);

} // namespace CheckWords
