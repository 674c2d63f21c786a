#pragma once

#include "rulebook/Rules.h"

#include <cstddef>
#include <string>
#include <vector>

// One occasion on which a rule applied: kept, or broken with a one-line advice. Entries are the
// indexes of the log entries that show it, in log order.
// A note is neither: what a tutor should know and the trainee could not help or may choose (a
// masking dilemma, a Stenger test the ears' difference suggests). It is never a finding, and no
// mark counts it.
struct Judgement {
    Rule Checked = Rule::ThresholdSteps;
    bool Kept = true;
    std::vector<std::size_t> Entries;
    std::string Advice; // empty when kept
    // The advice without the particulars of this occasion, as said of many occasions at once;
    // empty when the advice has none.
    std::string Gist{};
    std::string Note{}; // a note's words; empty for a kept or broken occasion

    bool IsNote() const { return !Note.empty(); }

    bool operator==(const Judgement&) const = default;
};
