/*
 * Pairs each Rule with the name a trainee reads and a one-line source, in one fixed table, and
 * answers both by searching it. AllRules copies the table's rule column once, on first call, so
 * the table's order is the order reports list. The names and sources are string literals, so the
 * string_views handed out stay valid for the whole run.
 */
#include "rulebook/Rules.h"

#include <array>

namespace {

struct RuleText {
    Rule Checked;
    std::string_view Name;
    std::string_view Source;
};

// The array's stated size must match the 15 entries. The dB figures in the sources are written out
// here and are not read from CoachSettings, so a changed setting leaves these texts as they are.
constexpr std::array<RuleText, 15> Texts{{
    {Rule::ThresholdSteps, "Threshold steps",
     "ASHA 2005: down 10 dB after a response, up 5 dB after no response."},
    {Rule::ThresholdCriterion, "Threshold criterion",
     "ASHA 2005: the lowest level answered on at least half of the ascending presentations, "
     "with two answers at least."},
    {Rule::PresentationLength, "Presentation length", "ASHA 2005: tones of 1 to 2 seconds."},
    {Rule::PresentationSpacing, "Presentation spacing",
     "ASHA 2005: intervals between tones varied, so that no rhythm gives the answer."},
    {Rule::BetterEarFirst, "Better ear first",
     "BSA 2018: the better ear first; its thresholds tell when the other needs masking."},
    {Rule::TestOrder, "Test order",
     "BSA 2018: 1000 Hz, up to 8000 Hz, 1000 Hz again, then down to 250 Hz."},
    {Rule::Retest, "1000 Hz retest",
     "BSA 2018: 1000 Hz retested in the first ear tested, within 5 dB."},
    {Rule::HalfOctaves, "Half-octave frequencies",
     "ASHA 2005: the half octave tested where the octaves either side differ by 20 dB or more."},
    {Rule::MaskAir, "When to mask air",
     "Katz; Martin & Clark: mask where the air level reaches the other ear's bone threshold plus "
     "the interaural attenuation (40 dB earphones, 55 dB inserts)."},
    {Rule::MaskBone, "When to mask bone",
     "Katz; Martin & Clark: mask bone where the air-bone gap exceeds 10 dB."},
    {Rule::InitialMasking, "Initial masking level",
     "Katz; Martin & Clark: the other ear's air threshold plus 10 dB, plus the occlusion effect "
     "for bone at 250 to 1000 Hz."},
    {Rule::PlateauSteps, "Masking steps",
     "Hood's plateau method (Katz): the noise raised in steps of 5 or 10 dB."},
    {Rule::Plateau, "Masking plateau",
     "Hood's plateau method (Katz): the threshold holds within 5 dB over 15 dB of rising noise."},
    {Rule::OverMasking, "Over-masking",
     "Katz: the noise less the interaural attenuation stays below the test ear's bone "
     "threshold; where the first noise already reaches it, a masking dilemma."},
    {Rule::Stenger, "Stenger test",
     "Martin & Clark: a Stenger test where the session shows a sign of a non-organic loss."},
}};

// A linear search over the table; a rule missing from it falls back to the first entry, the text
// of ThresholdSteps.
const RuleText& TextOf(Rule Checked) {
    for (const RuleText& text : Texts) {
        if (text.Checked == Checked) {
            return text;
        }
    }
    return Texts.front();
}

} // namespace

const std::vector<Rule>& AllRules() {
    // A function-local static is built once, on first call, and its initialisation is thread-safe;
    // later calls return the same vector.
    static const std::vector<Rule> all = [] {
        std::vector<Rule> rules;
        for (const RuleText& text : Texts) {
            rules.push_back(text.Checked);
        }
        return rules;
    }();
    return all;
}

std::string_view RuleName(Rule Checked) {
    return TextOf(Checked).Name;
}

std::string_view RuleSource(Rule Checked) {
    return TextOf(Checked).Source;
}
