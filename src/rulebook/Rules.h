#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The rules of a pure-tone procedure that the rule book holds, and the published procedure each
// follows, so that a tutor sees which textbook the simulator teaches.
enum class Rule : std::int16_t {
    ThresholdSteps,      // down 10 after a response, up 5 after none
    ThresholdCriterion,  // half of the ascending presentations answered, two at least
    PresentationLength,  // 1 to 2 s
    PresentationSpacing, // no rhythm
    BetterEarFirst,
    TestOrder,   // 1000 Hz first, up, then down
    Retest,      // 1000 Hz again within 5 dB, in the first ear tested
    HalfOctaves, // where the octaves either side differ by 20 dB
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
// One line: the procedure the rule follows and what it says ("ASHA 2005: ...").
std::string_view RuleSource(Rule Checked);
