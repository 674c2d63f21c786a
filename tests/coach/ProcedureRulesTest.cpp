/*
 * Checks the procedure coach against hand-written logs. Each table case writes a log through a
 * Logbook and expects its rule to be judged at least once. It also expects the findings to name
 * exactly the listed rules, in order, each with entries and advice. Shared helpers write the
 * starting audiograms that the masking and Stenger cases build on. Separate tests cover how the
 * transducer decides whether air needs masking, how a finding reads as a sentence, and how
 * CoachSettings moves a limit.
 */
#include "Logbook.h"
#include "coach/ProcedureCoach.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using Transducer = Expected::Transducer;
constexpr Ear Left = Ear::Left;
constexpr Ear Right = Ear::Right;

// A hand-made log, the rule it is about, and the findings it should give (none when the rule is
// kept there).
struct RuleCase {
    // Used as the instance's test name and as what gtest prints for a failing case.
    const char* Name;
    std::function<void(Logbook&)> Write;
    // This rule must appear among the judgements, even when it is kept.
    Rule About;
    // Rules of the expected findings, in the order Findings returns them. The list is compared
    // whole, so an extra finding of any rule fails the case.
    std::vector<Rule> Found;
};

// Test listings name a case, not its bytes.
void PrintTo(const RuleCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Both ears at 1000 Hz, the better (left) first, 10 dB apart.
void BothEars(Logbook& Book) {
    Book.Tone(Left, 1000).Measure(15).Tone(Right, 1000).Measure(25);
}

// The right ear 55 dB worse at 1000 Hz than the left, whose bone is not measured.
void DeepRightEar(Logbook& Book) {
    // Left 15 and right 70 differ by 55 dB at 1000 Hz. Channel 1 ends at 70 on the right ear,
    // where the masking cases carry on.
    Book.Tone(Left, 1000).Measure(15).Stenger().Tone(Right, 1000).Measure(70);
}

// The right ear tested first and at 15 dB; the left's air at 50 and its bone, searched without
// masking, at 15: masked from 25 dB, it shows 20, and noise over-masks from 60 dB.
void LeftConductiveLoss(Logbook& Book) {
    // The right ear is the better one here (15 against 50), so testing it first keeps
    // BetterEarFirst.
    Book.Tone(Right, 1000).Measure(15).Tone(Left, 1000).Measure(50).Stenger();
    // The search leaves channel 1 at 15 dB on the left bone and stores nothing. Each case adds its
    // own store or plateau, and that noise goes to the right ear, where Tone put channel 2.
    Book.Tone(Left, 1000, Transducer::Bone).Search(15);
}

// Unmasked bone of the right ear goes unanswered up to 40 dB though the left cochlea answers at
// 15: a bone vibrator reaches both cochleas, so the left should have heard it.
void AbsentBoneShadow(Logbook& Book) {
    Book.Tone(Left, 1000, Transducer::Bone).Measure(15);
    // Measure(45) logs misses at 35 and 40 before the answers at 45.
    Book.Tone(Right, 1000, Transducer::Bone).Measure(45);
}

const RuleCase Cases[] = {
    {"StepsKept", [](Logbook& B) { B.Tone(Left, 1000).Measure(20); }, Rule::ThresholdSteps, {}},
    {"StepsDownByFive",
     [](Logbook& B) {
         // Going down by 5 after the answer at 30 is the broken step.
         B.Tone(Left, 1000).Present(30, true).Present(25, true).Present(15, false);
         B.Present(20, true).Present(10, false).Present(15, false).Present(20, true).Store();
     },
     Rule::ThresholdSteps,
     {Rule::ThresholdSteps}},
    {"StepsUpByTen",
     [](Logbook& B) { B.Tone(Left, 1000).Search(20).Present(10, false).Present(20, true).Store(); },
     Rule::ThresholdSteps,
     {Rule::ThresholdSteps}},
    {"CriterionKept",
     [](Logbook& B) { B.Tone(Left, 1000).Measure(20); },
     Rule::ThresholdCriterion,
     {}},
    {"CriterionOneAscendingAnswer",
     [](Logbook& B) {
         // Only the answer at 20 after the misses at 10 and 15 is ascending, one short of the two
         // the criterion asks for.
         B.Tone(Left, 1000).Present(30, true).Present(20, true).Present(10, false);
         B.Present(15, false).Present(20, true).Store();
     },
     Rule::ThresholdCriterion,
     {Rule::ThresholdCriterion}},
    {"CriterionWithoutAMissBelow",
     [](Logbook& B) {
         // Each return from 10 to 20 is a 10 dB rise after a miss, which gives two ThresholdSteps
         // findings before the criterion one.
         B.Tone(Left, 1000).Present(30, true).Present(20, true).Present(10, false);
         B.Present(20, true).Present(10, false).Present(20, true).Store();
     },
     Rule::ThresholdCriterion,
     {Rule::ThresholdSteps, Rule::ThresholdSteps, Rule::ThresholdCriterion}},
    {"CriterionWithoutSearch",
     [](Logbook& B) { B.Tone(Left, 1000).Store(); },
     Rule::ThresholdCriterion,
     {Rule::ThresholdCriterion}},
    {"NoResponseAtTheMaximumKept",
     [](Logbook& B) { B.Tone(Left, 1000).Present(110, false).Present(120, false).Store(false); },
     Rule::ThresholdCriterion,
     {}},
    {"NoResponseBelowTheMaximum",
     [](Logbook& B) { B.Tone(Left, 1000).Present(100, false).Present(110, false).Store(false); },
     Rule::ThresholdCriterion,
     {Rule::ThresholdCriterion}},
    {"LengthKept",
     [](Logbook& B) { B.Tone(Left, 1000).Present(30, true, 1000); },
     Rule::PresentationLength,
     {}},
    {"LengthTooShort",
     [](Logbook& B) { B.Tone(Left, 1000).Present(30, true, 400); },
     Rule::PresentationLength,
     {Rule::PresentationLength}},
    {"LengthTooLong",
     [](Logbook& B) { B.Tone(Left, 1000).Present(30, true, 2600); },
     Rule::PresentationLength,
     {Rule::PresentationLength}},
    {"SpacingKept",
     [](Logbook& B) { B.Tone(Left, 1000).Measure(20); },
     Rule::PresentationSpacing,
     {}},
    {"SpacingEven",
     [](Logbook& B) {
         // Wait(1000) before each later tone makes every pause 1000 ms, the even spacing the rule
         // flags; Logbook's own cycle varies them.
         B.Tone(Left, 1000).Present(40, true);
         for (const std::int16_t level : {30, 20, 10, 0}) {
             B.Wait(1000).Present(level, true);
         }
     },
     Rule::PresentationSpacing,
     {Rule::PresentationSpacing}},
    {"BetterEarFirstKept", BothEars, Rule::BetterEarFirst, {}},
    {"PoorerEarFirst",
     [](Logbook& B) { B.Tone(Right, 1000).Measure(25).Tone(Left, 1000).Measure(15); },
     Rule::BetterEarFirst,
     {Rule::BetterEarFirst}},
    {"OrderKept",
     [](Logbook& B) {
         // The kept order: 1000 Hz, up through 2000, 4000 and 8000, 1000 again, then 500 and 250.
         B.Tone(Left, 1000).Measure(15);
         for (const std::int16_t frequency : {2000, 4000, 8000, 1000, 500, 250}) {
             B.Tone(Left, frequency).Measure(15);
         }
     },
     Rule::TestOrder,
     {}},
    {"OrderBeginsAt2000",
     [](Logbook& B) { B.Tone(Left, 2000).Measure(15).Tone(Left, 4000).Measure(15); },
     Rule::TestOrder,
     {Rule::TestOrder}},
    {"Order4000Before2000",
     [](Logbook& B) {
         B.Tone(Left, 1000).Measure(15).Tone(Left, 4000).Measure(15).Tone(Left, 2000).Measure(15);
     },
     Rule::TestOrder,
     {Rule::TestOrder}},
    {"OrderUpAfterDown",
     [](Logbook& B) {
         // Going down to 500 after the retest and then back up to 4000 breaks the order.
         B.Tone(Left, 1000).Measure(15).Tone(Left, 2000).Measure(15).Tone(Left, 1000).Measure(15);
         B.Tone(Left, 500).Measure(15).Tone(Left, 4000).Measure(15);
     },
     Rule::TestOrder,
     {Rule::TestOrder}},
    {"RetestKept",
     [](Logbook& B) {
         // The retest at 1000 Hz comes out 5 dB from the first, which is kept. The next case is 10
         // dB apart and is flagged.
         B.Tone(Left, 1000).Measure(15).Tone(Left, 2000).Measure(15).Tone(Left, 1000).Measure(20);
     },
     Rule::Retest,
     {}},
    {"RetestTenApart",
     [](Logbook& B) {
         B.Tone(Left, 1000).Measure(15).Tone(Left, 2000).Measure(15).Tone(Left, 1000).Measure(25);
     },
     Rule::Retest,
     {Rule::Retest}},
    {"RetestSkipped",
     [](Logbook& B) {
         // Going from 2000 straight to 500 skips the 1000 Hz retest.
         B.Tone(Left, 1000).Measure(15).Tone(Left, 2000).Measure(15).Tone(Left, 500).Measure(15);
     },
     Rule::Retest,
     {Rule::Retest}},
    {"HalfOctaveKept",
     [](Logbook& B) {
         // 2000 and 4000 differ by 25 dB, and measuring 3000 between them keeps the half-octave
         // rule; the next case leaves 3000 out.
         B.Tone(Left, 1000).Measure(15).Tone(Left, 2000).Measure(15).Tone(Left, 4000).Measure(40);
         B.Tone(Left, 3000).Measure(25).Tone(Left, 8000).Measure(40).Tone(Left, 1000).Measure(15);
     },
     Rule::HalfOctaves,
     {}},
    {"HalfOctaveMissed",
     [](Logbook& B) {
         B.Tone(Left, 1000).Measure(15).Tone(Left, 2000).Measure(15).Tone(Left, 4000).Measure(40);
         B.Tone(Left, 8000).Measure(40).Tone(Left, 1000).Measure(15);
     },
     Rule::HalfOctaves,
     {Rule::HalfOctaves}},
    {"MaskAirKept",
     [](Logbook& B) {
         // The right ear's air goes unanswered at 60 and 65 and is answered at 70. It then answers
         // at 70 under noise from 25 to 40 dB on the left.
         DeepRightEar(B);
         B.Present(60, false).Present(65, false).Present(70, true);
         B.Plateau(70, {25, 30, 35, 40});
     },
     Rule::MaskAir,
     {}},
    {"MaskAirMissed", DeepRightEar, Rule::MaskAir, {Rule::MaskAir}},
    {"MaskBoneKept",
     [](Logbook& B) {
         // Masked bone is answered at 20 under noise from 25 to 40 on the right ear, below the 60
         // dB at which the helper says over-masking begins.
         LeftConductiveLoss(B);
         B.Plateau(20, {25, 30, 35, 40});
     },
     Rule::MaskBone,
     {}},
    {"MaskBoneMissed",
     [](Logbook& B) {
         LeftConductiveLoss(B);
         B.Store();
     },
     Rule::MaskBone,
     {Rule::MaskBone}},
    {"InitialNoiseKept",
     [](Logbook& B) {
         // Initial noise of 30 passes, and so does 35 in the next case, while 15 in
         // InitialNoiseTooLow is flagged. For air after DeepRightEar, 25 passes and 40 is flagged.
         LeftConductiveLoss(B);
         B.Plateau(20, {30, 35, 40, 45});
     },
     Rule::InitialMasking,
     {}},
    {"InitialNoiseWithTheOcclusionEffectKept",
     [](Logbook& B) {
         LeftConductiveLoss(B);
         B.Plateau(20, {35, 40, 45, 50});
     },
     Rule::InitialMasking,
     {}},
    {"InitialNoiseTooHigh",
     [](Logbook& B) {
         DeepRightEar(B);
         B.Present(60, false).Present(65, false).Present(70, true);
         B.Plateau(70, {40, 45, 50, 55});
     },
     Rule::InitialMasking,
     {Rule::InitialMasking}},
    {"InitialNoiseTooLow",
     [](Logbook& B) {
         LeftConductiveLoss(B);
         B.Plateau(20, {15, 20, 25, 30});
     },
     Rule::InitialMasking,
     {Rule::InitialMasking}},
    {"NoiseStepsOfTenKept",
     [](Logbook& B) {
         // Noise rising by 10 dB each time is kept; the jump from 25 to 40 in the next case is a
         // step of 15 and is flagged.
         LeftConductiveLoss(B);
         B.Plateau(20, {25, 35, 45});
     },
     Rule::PlateauSteps,
     {}},
    {"NoiseStepOfFifteen",
     [](Logbook& B) {
         LeftConductiveLoss(B);
         B.Plateau(20, {25, 40, 45, 50});
     },
     Rule::PlateauSteps,
     {Rule::PlateauSteps}},
    {"PlateauTooNarrow",
     [](Logbook& B) {
         // Three noise levels spanning only 10 dB do not make a plateau. The spans of 25 to 40 in
         // MaskBoneKept and 25 to 45 above both do.
         LeftConductiveLoss(B);
         B.Plateau(20, {25, 30, 35});
     },
     Rule::Plateau,
     {Rule::Plateau}},
    {"PlateauAfterAShift",
     [](Logbook& B) {
         // The threshold shifts from 20 to 25 when the noise goes to 30, then holds at 25 under
         // 35, 40 and 45: a plateau after the shift.
         LeftConductiveLoss(B);
         B.Noise(25).Present(20, true).Noise(30).Present(20, false).Present(25, true);
         B.Plateau(25, {35, 40, 45});
     },
     Rule::Plateau,
     {}},
    {"PlateauRisingWithinFive",
     [](Logbook& B) {
         // After the shift to 25, answers at 20 again under 35 and 40 stay within 5 dB, which the
         // rule accepts.
         LeftConductiveLoss(B);
         B.Noise(25).Present(20, true).Noise(30).Present(20, false).Present(25, true);
         B.Plateau(20, {35, 40});
     },
     Rule::Plateau,
     {}},
    {"PlateauBrokenByTenDecibels",
     [](Logbook& B) {
         // Here the threshold climbs 10 dB under noise 30, from 20 to 30, before the later answers
         // at 20, and the plateau rule is broken.
         LeftConductiveLoss(B);
         B.Noise(25).Present(20, true).Noise(30).Present(20, false).Present(25, false);
         B.Present(30, true).Plateau(20, {35, 40});
     },
     Rule::Plateau,
     {Rule::Plateau}},
    {"OverMaskingKept",
     [](Logbook& B) {
         // Noise up to 55 passes; reaching 60 in the next case is flagged as over-masking.
         LeftConductiveLoss(B);
         B.Plateau(20, {25, 35, 45, 55});
     },
     Rule::OverMasking,
     {}},
    {"OverMaskingReached",
     [](Logbook& B) {
         LeftConductiveLoss(B);
         B.Plateau(20, {25, 35, 45, 55, 60});
     },
     Rule::OverMasking,
     {Rule::OverMasking}},
    {"StengerRunOnAnAbsentShadow",
     [](Logbook& B) {
         // One Stenger presentation after the absent shadow keeps the rule; the next case, without
         // it, is flagged.
         AbsentBoneShadow(B);
         B.Stenger();
     },
     Rule::Stenger,
     {}},
    {"StengerNotRunOnAnAbsentShadow", AbsentBoneShadow, Rule::Stenger, {Rule::Stenger}},
    {"StengerNotRunOnARetestOffByFifteen",
     [](Logbook& B) {
         // A retest 15 dB off the first threshold breaks Retest and also calls for a Stenger test,
         // so both findings are expected, Retest first.
         B.Tone(Left, 1000).Measure(15).Tone(Left, 2000).Measure(15).Tone(Left, 1000).Measure(30);
     },
     Rule::Stenger,
     {Rule::Retest, Rule::Stenger}},
};

class ProcedureRules : public ::testing::TestWithParam<RuleCase> {};

// Judge yields every judgement made, kept or broken, so a kept rule still shows there. Findings is
// compared rule by rule with Found.
TEST_P(ProcedureRules, JudgeTheLogAsTheTextbookDoes) {
    const RuleCase& Case = GetParam();
    Logbook book;
    Case.Write(book);
    const auto judged = ProcedureCoach::Judge(book.Log, book.Audiogram);
    const bool applied = std::any_of(judged.begin(), judged.end(),
                                     [&](const Judgement& J) { return J.Checked == Case.About; });
    EXPECT_TRUE(applied) << RuleName(Case.About) << " never applied";
    std::vector<Rule> found;
    std::string sentences;
    for (const Judgement& finding : ProcedureCoach::Findings(book.Log, book.Audiogram)) {
        found.push_back(finding.Checked);
        sentences += ProcedureCoach::Sentence(finding) + "\n";
        // Every finding must point at log entries and carry advice, whatever its rule.
        EXPECT_FALSE(finding.Entries.empty()) << ProcedureCoach::Sentence(finding);
        EXPECT_FALSE(finding.Advice.empty());
    }
    EXPECT_EQ(found, Case.Found) << sentences;
}

// Each instance is named by its case's Name.
INSTANTIATE_TEST_SUITE_P(Table, ProcedureRules, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Inserts cross the head with more loss than earphones: 50 dB between the ears needs no masking
// through them, but does through earphones.
TEST(ProcedureRulesAttenuation, DependsOnTheTransducer) {
    // Left 15 and right 65 differ by 50 dB, and both runs are the same but for the right ear's
    // transducer, which alone decides whether MaskAir is judged.
    for (const auto& [kind, needed] :
         {std::pair{Transducer::Insert, false}, std::pair{Transducer::Earphone, true}}) {
        Logbook book;
        book.Tone(Left, 1000).Measure(15).Stenger().Tone(Right, 1000, kind).Measure(65);
        const auto judged = ProcedureCoach::Judge(book.Log, book.Audiogram);
        const bool applied = std::any_of(judged.begin(), judged.end(), [](const Judgement& J) {
            return J.Checked == Rule::MaskAir;
        });
        EXPECT_EQ(applied, needed) << static_cast<int>(kind);
    }
}

// A finding reads as one sentence naming its rule, and shows the entries that prove it.
TEST(ProcedureFindings, NameTheRuleAndPointAtTheEntries) {
    Logbook book;
    // A single 400 ms presentation is entry 0 and gives the only finding. Its sentence is the
    // rule's name, a colon, then the advice with the measured length.
    book.Tone(Left, 1000).Present(30, true, 400);
    const auto findings = ProcedureCoach::Findings(book.Log, book.Audiogram);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].Entries, (std::vector<std::size_t>{0}));
    EXPECT_EQ(ProcedureCoach::Sentence(findings[0]),
              "Presentation length: Hold each tone for 1 to 2 seconds; this one lasted 400 ms.");
}

// Tutors may judge by their own numbers.
TEST(ProcedureSettings, ChangeWhatCountsAsBroken) {
    Logbook book;
    book.Tone(Left, 1000).Present(30, true, 2600);
    CoachSettings lenient;
    // Raising the limit to 3000 ms lets a 2600 ms tone pass, while the default settings still flag
    // it.
    lenient.LongestPresentation = 3000;
    EXPECT_TRUE(ProcedureCoach::Findings(book.Log, book.Audiogram, lenient).empty());
    EXPECT_EQ(ProcedureCoach::Findings(book.Log, book.Audiogram).size(), 1u);
}

} // namespace
