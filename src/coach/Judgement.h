#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The rules of a pure-tone procedure the coach watches.
enum class Rule : std::int16_t {
    ThresholdSteps,      // down 10 after a response, up 5 after none
    ThresholdCriterion,  // two of three ascending answers, none 5 dB below
    PresentationLength,  // 1 to 2 s
    PresentationSpacing, // no rhythm
    BetterEarFirst,
    TestOrder,   // 1000 Hz first, up, then down
    Retest,      // 1000 Hz again within 5 dB
    HalfOctaves, // 3000 and 6000 Hz where their neighbours differ
    MaskAir,     // when to mask air conduction
    MaskBone,    // when to mask bone conduction
    InitialMasking,
    PlateauSteps,
    Plateau,
    OverMasking,
    Stenger,
};

// Every rule, in the order reports list them.
const std::vector<Rule>& AllRules();
// The rule's name as the trainee reads it.
std::string_view RuleName(Rule Checked);

// One occasion on which a rule applied: kept, or broken with a one-line advice. Entries are the
// indexes of the log entries that show it, in log order.
struct Judgement {
    Rule Checked = Rule::ThresholdSteps;
    bool Kept = true;
    std::vector<std::size_t> Entries;
    std::string Advice; // empty when kept
    // The advice without the particulars of this occasion, as said of many occasions at once;
    // empty when the advice has none.
    std::string Gist{};

    bool operator==(const Judgement&) const = default;
};
