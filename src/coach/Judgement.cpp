/*
 * Pairs every Rule with its display name in one fixed table of fifteen entries. AllRules lists the
 * rules in table order, and RuleName looks a name up by a linear scan of the same table.
 */
#include "coach/Judgement.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<Rule, std::string_view>, 15> Names{{
    {Rule::ThresholdSteps, "Threshold steps"},
    {Rule::ThresholdCriterion, "Threshold criterion"},
    {Rule::PresentationLength, "Presentation length"},
    {Rule::PresentationSpacing, "Presentation spacing"},
    {Rule::BetterEarFirst, "Better ear first"},
    {Rule::TestOrder, "Test order"},
    {Rule::Retest, "1000 Hz retest"},
    {Rule::HalfOctaves, "Half-octave frequencies"},
    {Rule::MaskAir, "When to mask air"},
    {Rule::MaskBone, "When to mask bone"},
    {Rule::InitialMasking, "Initial masking level"},
    {Rule::PlateauSteps, "Masking steps"},
    {Rule::Plateau, "Masking plateau"},
    {Rule::OverMasking, "Over-masking"},
    {Rule::Stenger, "Stenger test"},
}};

} // namespace

const std::vector<Rule>& AllRules() {
    // This is built once, on first call, by copying the rules out of the table, so the table's
    // order is the order every caller sees.
    static const std::vector<Rule> all = [] {
        std::vector<Rule> rules;
        for (const auto& [rule, name] : Names) {
            rules.push_back(rule);
        }
        return rules;
    }();
    return all;
}

std::string_view RuleName(Rule Checked) {
    for (const auto& [rule, name] : Names) {
        if (rule == Checked) {
            return name;
        }
    }
    // A rule absent from the table falls back to this generic word rather than failing.
    return "Rule";
}
