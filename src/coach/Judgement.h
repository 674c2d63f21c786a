#pragma once

#include "rulebook/Rules.h"

#include <cstddef>
#include <string>
#include <vector>

// One occasion on which a rule applied: kept, or broken with a one-line advice. Entries are the
// indexes of the log entries that show it, in log order. A kept occasion may carry a note: what
// a tutor should know and the trainee could not help (a masking dilemma), never a fault.
struct Judgement {
    Rule Checked = Rule::ThresholdSteps;
    bool Kept = true;
    std::vector<std::size_t> Entries;
    std::string Advice; // empty when kept
    // The advice without the particulars of this occasion, as said of many occasions at once;
    // empty when the advice has none.
    std::string Gist{};
    std::string Note{};

    bool operator==(const Judgement&) const = default;
};
