// The rule book's decisions, each against the textbook's own worked numbers.
#include "rulebook/RuleBook.h"
#include "rulebook/Rules.h"

#include <gtest/gtest.h>

namespace {

using RuleBook::Grade;
using RuleBook::Reference;
using Transducer = Expected::Transducer;

// These are the default coach settings, and every expected number below holds only for these
// defaults.
const CoachSettings Textbook;

// With these settings the air rule fires once the unmasked air minus the other ear's bone reaches
// 40 dB through earphones or 55 dB through inserts. The other ear's air stands in when its bone is
// unknown, and with neither known the rule never fires. Worked: 50 − 10 = 40 masks, while 45 − 10
// = 35 does not.
TEST(RuleBook, AirIsMaskedWhereItReachesTheOtherBonePlusTheInterauralAttenuation) {
    struct Case {
        std::int16_t UnmaskedAir;
        std::optional<std::int16_t> OtherBone, OtherAir;
        Transducer Test;
        bool Needed;
    };
    const Case cases[] = {
        {50, 10, 10, Transducer::Earphone, true},  // 40 dB over the other bone
        {45, 10, 10, Transducer::Earphone, false}, // 35 dB
        {60, 10, 10, Transducer::Insert, false},   // inserts cross at 55 dB
        {65, 10, 10, Transducer::Insert, true},
        {50, std::nullopt, 20, Transducer::Earphone, false}, // the other air stands in: 30 dB
        {60, std::nullopt, 20, Transducer::Earphone, true},
        {90, std::nullopt, std::nullopt, Transducer::Earphone, false}, // nothing known yet
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RuleBook::AirNeedsMasking(c.UnmaskedAir, c.OtherBone, c.OtherAir, c.Test, Textbook),
                  c.Needed)
            << c.UnmaskedAir;
    }
}

TEST(RuleBook, BoneIsMaskedWhereTheAirBoneGapExceedsTenDecibels) {
    // The gap must be strictly more than 10 dB: 35 − 25 = 10 is not masked and 40 − 25 = 15 is. An
    // unknown air threshold never asks for masking.
    EXPECT_FALSE(RuleBook::BoneNeedsMasking(35, 25, Textbook)) << "a gap of 10 dB is not masked";
    EXPECT_TRUE(RuleBook::BoneNeedsMasking(40, 25, Textbook));
    EXPECT_FALSE(RuleBook::BoneNeedsMasking(std::nullopt, 25, Textbook));
}

// The first noise: the other ear's air threshold + 10 dB, and for bone at 250 to 1000 Hz the
// occlusion effect of the covered ear, accepted with or without it.
TEST(RuleBook, TheFirstNoiseCountsTheOcclusionEffectForLowBoneTones) {
    struct Case {
        Transducer Test, Masker;
        std::int16_t Frequency;
        std::int16_t Lowest, Highest;
    };
    const Case cases[] = {
        {Transducer::Earphone, Transducer::Earphone, 500, 30, 35},
        {Transducer::Bone, Transducer::Earphone, 250, 30, 50},
        {Transducer::Bone, Transducer::Earphone, 1000, 30, 45},
        {Transducer::Bone, Transducer::Insert, 500, 30, 45},
        {Transducer::Bone, Transducer::Insert, 1000, 30, 35},
        {Transducer::Bone, Transducer::Earphone, 2000, 30, 35},
    };
    for (const Case& c : cases) {
        // The other ear's air is 20 dB in every case, so the lowest is always 30. The highest
        // rises from 35 by 15 at 250 Hz and by 10 at 1000 Hz under earphones, and by 10 at 500 Hz
        // and by nothing at 1000 Hz under inserts.
        const RuleBook::NoiseRange range = RuleBook::InitialNoise(20, c.Test, c.Masker, c.Frequency, Textbook);
        EXPECT_EQ(range.Lowest, c.Lowest) << c.Frequency;
        EXPECT_EQ(range.Highest, c.Highest) << c.Frequency;
    }
}

// A bilateral conductive loss: air 50 dB, bone 10 dB in both ears. The first noise, 60 dB,
// crosses to the test ear at 20 dB through earphones, over its bone threshold: a dilemma; inserts
// let only 5 dB across. With air at 60 dB even inserts over-mask.
TEST(RuleBook, AMaskingDilemmaIsWhereTheFirstNoiseAlreadyOverMasks) {
    EXPECT_TRUE(RuleBook::Dilemma(50, 10, Transducer::Bone, Transducer::Earphone, 2000, Textbook));
    EXPECT_FALSE(RuleBook::Dilemma(50, 10, Transducer::Bone, Transducer::Insert, 2000, Textbook));
    EXPECT_TRUE(RuleBook::Dilemma(60, 10, Transducer::Bone, Transducer::Insert, 2000, Textbook));
    // This is the boundary: 50 dB of noise less the 40 dB the head removes for earphones leaves
    // 10, equal to the bone threshold of 10, so it over-masks. At 49 dB only 9 is left, so it does
    // not.
    EXPECT_TRUE(RuleBook::OverMasks(50, Transducer::Earphone, 10, Textbook));
    EXPECT_FALSE(RuleBook::OverMasks(49, Transducer::Earphone, 10, Textbook));
}

// The shadow curve: the other ear's cochlea hears a tone that crosses the head to its bone
// threshold, at the head's average attenuation (60 dB earphones, 80 dB inserts, 10 dB bone).
TEST(RuleBook, ASignOfANonOrganicLossIsAnAbsentShadowOrARetestOffByMoreThanTen) {
    struct Case {
        std::int16_t Level;
        Transducer Test;
        bool Absent;
    };
    const Case cases[] = {
        {70, Transducer::Earphone, true}, {65, Transducer::Earphone, false},
        {90, Transducer::Insert, true},   {85, Transducer::Insert, false},
        {20, Transducer::Bone, true},     {15, Transducer::Bone, false},
    };
    for (const Case& c : cases) {
        // A shadow counts as absent from the level that reaches the other bone threshold of 10
        // plus the attenuation: 70 = 10 + 60 through earphones, 90 through inserts and 20 through
        // bone. A level 5 dB lower is not yet a sign.
        EXPECT_EQ(RuleBook::AbsentShadow(c.Level, c.Test, 10, Textbook), c.Absent)
            << c.Level << " dB through " << static_cast<int>(c.Test);
    }
    // A retest off by 15 dB disagrees, but one off by exactly 10 does not.
    EXPECT_TRUE(RuleBook::RetestDisagrees(15, 30, Textbook));
    EXPECT_FALSE(RuleBook::RetestDisagrees(15, 25, Textbook));
}

TEST(RuleBook, NoResponseIsWrittenAStepAboveTheMaximum) {
    // A missing response is written as 125 through earphones and 80 through bone, while a level
    // that was found is written as it is.
    EXPECT_EQ(RuleBook::Written(std::nullopt, Transducer::Earphone), 125);
    EXPECT_EQ(RuleBook::Written(std::nullopt, Transducer::Bone), 80);
    EXPECT_EQ(RuleBook::Written(30, Transducer::Bone), 30);
}

TEST(RuleBook, AThresholdIsHalfTheAscendingPresentationsWithTwoAnswersAtLeast) {
    // The first argument is the answers and the second the ascending presentations. At least half
    // must be answered and never fewer than two, so 2 of 5 and 1 of 1 both fail.
    EXPECT_TRUE(RuleBook::MeetsCriterion(2, 3, Textbook));
    EXPECT_TRUE(RuleBook::MeetsCriterion(2, 4, Textbook)) << "2 of 4";
    EXPECT_TRUE(RuleBook::MeetsCriterion(3, 5, Textbook)) << "3 of 5";
    EXPECT_FALSE(RuleBook::MeetsCriterion(2, 5, Textbook));
    EXPECT_FALSE(RuleBook::MeetsCriterion(1, 1, Textbook)) << "two answers at least";
}

TEST(RuleBook, CentralMaskingsStepBelongsToThePlateau) {
    // A 5 dB rise in noise over 60 still lies on the plateau, but a 10 dB rise does not.
    EXPECT_TRUE(RuleBook::OnPlateau(65, 60, Textbook));
    EXPECT_FALSE(RuleBook::OnPlateau(70, 60, Textbook));
}

// Octaves always; a half octave exactly where the octaves either side differ by 20 dB.
TEST(RuleBook, HalfOctavesAreRequiredWhereTheirNeighboursDifferByTwentyDecibels) {
    // The left ear is flat at 20 dB. The right ear is 20 dB up to 2000 Hz, 40 at 4000 and 45
    // above, and it is the same for air and bone because the function is given no transducer.
    const auto sloping = [](::Ear Ear, std::int16_t Frequency) -> std::optional<std::int16_t> {
        if (Ear == Ear::Left) {
            return 20; // flat
        }
        return Frequency <= 2000 ? 20 : Frequency == 4000 ? 40 : 45; // a drop above 2000 Hz
    };
    const std::vector<RuleBook::Place> places = RuleBook::RequiredPlaces(sloping, Textbook);
    const auto has = [&](::Ear Ear, bool Bone, std::int16_t Frequency) {
        return std::find(places.begin(), places.end(), RuleBook::Place{Ear, Bone, Frequency}) !=
               places.end();
    };
    // Each ear gets six air and four bone octaves, plus one half octave at right air 3000 Hz,
    // where 2000 and 4000 Hz differ by 20 dB, which gives 21.
    EXPECT_EQ(places.size(), 2u * (6 + 4) + 1u);
    EXPECT_TRUE(has(Ear::Right, false, 3000));
    EXPECT_FALSE(has(Ear::Right, false, 6000)) << "4000 and 8000 Hz differ by 5 dB";
    EXPECT_FALSE(has(Ear::Left, false, 3000));
    // Bone octaves start at 500 Hz, so 250 Hz is not among them.
    EXPECT_TRUE(has(Ear::Left, true, 500));
    EXPECT_FALSE(has(Ear::Left, true, 250));
}

struct GradeCase {
    const char* Name;
    std::int16_t Level;
    bool Responded, Masked;
    Reference Should;
    Grade Mark;
    const char* Why;
};

TEST(RuleBook, APointIsGradedAgainstWhatTheRuleSaysItShouldShow) {
    // The references differ in their two flags and their expected level. Silent expects no level,
    // the mask and dilemma references set the first flag, and dilemma also sets the second.
    const Reference at30{false, false, 30, 120};
    const Reference silent{false, false, std::nullopt, 120};
    const Reference mask{true, false, 70, 120};
    const Reference dilemma{true, true, 40, 75};
    // The cases show the grading bands: within 5 dB of the expected level is Correct, 10 dB off is
    // Close and 15 dB off is Wrong, and Correct always carries an empty reason. With the mask
    // reference an unmasked answer grades as MaskingNeeded. With the dilemma reference both the
    // unmasked 20 and the masked 60 grade as Dilemma, and only the masked 40 is Correct.
    const GradeCase cases[] = {
        {"at the level", 30, true, false, at30, Grade::Correct, ""},
        {"5 dB off", 35, true, false, at30, Grade::Correct, ""},
        {"10 dB off", 20, true, false, at30, Grade::Close, "the ear answers at 30 dB"},
        {"further", 45, true, false, at30, Grade::Wrong, "the ear answers at 30 dB"},
        {"no response below the threshold", -10, false, false, at30, Grade::Wrong,
         "the ear answers at 30 dB"},
        {"no response at the maximum", 120, false, false, silent, Grade::Correct, ""},
        {"no response below the maximum", 100, false, false, silent, Grade::Wrong,
         "no response belongs at the audiometer's maximum, 120 dB: stored below it"},
        {"an answer the ear cannot give", 110, true, false, silent, Grade::Wrong,
         "the ear gives no answer up to the audiometer's maximum, 120 dB"},
        {"unmasked where the rule masks", 45, true, false, mask, Grade::MaskingNeeded,
         "the other ear could answer here: mask it"},
        {"masked where the rule masks", 70, true, true, mask, Grade::Correct, ""},
        {"unmasked in a dilemma", 20, true, false, dilemma, Grade::Dilemma,
         "a masking dilemma: the noise needed crosses to the ear under test, so no masking "
         "finds its threshold"},
        {"over-masked in a dilemma", 60, true, true, dilemma, Grade::Dilemma,
         "a masking dilemma: the noise needed crosses to the ear under test, so no masking "
         "finds its threshold"},
        {"found in a dilemma all the same", 40, true, true, dilemma, Grade::Correct, ""},
    };
    for (const GradeCase& c : cases) {
        // When the last argument is true the reasons quote levels. When it is false, as for a
        // protected patient, the levels stay out, as the final check shows.
        const RuleBook::Graded graded = RuleBook::GradePoint(c.Level, c.Responded, c.Masked, c.Should, true);
        EXPECT_EQ(graded.Mark, c.Mark) << c.Name;
        EXPECT_EQ(graded.Why, c.Why) << c.Name;
    }
    EXPECT_EQ(RuleBook::GradePoint(-10, false, false, at30, false).Why,
              "the ear answers below the audiometer's maximum")
        << "a protected patient's levels stay hidden";
}

TEST(RuleBook, EveryRuleNamesItsSource) {
    // Each rule's source must carry a colon and begin with one of the five names listed, so a rule
    // added without a proper source fails here.
    for (const Rule rule : AllRules()) {
        const std::string_view source = RuleSource(rule);
        EXPECT_NE(source.find(':'), std::string_view::npos) << RuleName(rule);
        EXPECT_TRUE(source.starts_with("ASHA") || source.starts_with("BSA") ||
                    source.starts_with("Katz") || source.starts_with("Hood") ||
                    source.starts_with("Martin"))
            << source;
    }
}

} // namespace
