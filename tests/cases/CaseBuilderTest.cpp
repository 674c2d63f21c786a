/*
 * Tests Cases::Build, which turns a target audiogram and a seed into a patient or a list of
 * refusals. Targets that the model can show must come out with exactly their thresholds. A dead
 * ear's unmasked answers must stay within the rule book's shadow attenuation of the better ear.
 * Points the model cannot show must be refused with a described reason and no patient. The seed
 * may change the stored record but never the thresholds. Targets are composed with Both and
 * Hearing from Targets.h and compared by Differences, which returns an empty string when nothing
 * differs.
 */
#include "cases/CaseBuilder.h"
#include "Targets.h"
#include "analysis/Expected.h"
#include "database/PatientRecord.h"
#include "rulebook/CoachSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace TestTargets;
using Cases::Difficulty;
// A named target, so each parameterised test instance carries a readable name.
struct TargetCase {
    const char* Name;
    Cases::Target Wanted;
};

void PrintTo(const TargetCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// 5 dB at each of the eight grid points.
const Levels Normal{5, 5, 5, 5, 5, 5, 5, 5};

// Both takes the left ear, then the right, then an optional difficulty. Hearing takes air levels,
// optional bone levels and an optional non-organic part, such as the 40 dB in RightNonOrganic.
const TargetCase Reachable[] = {
    {"NormalHearing", Both(Hearing(Normal), Hearing(Normal), Difficulty::Low)},
    {"LowestLevels", Both(Hearing({-10, -10, -10, -10, -10, -10, -10, -10}), Hearing(Normal))},
    {"SlopingPresbycusis",
     Both(Hearing({20, 25, 35, 50, 60, 65, 75, 80}), Hearing({25, 25, 40, 55, 60, 70, 80, 85}))},
    {"RightDeadEar", Both(Hearing(Normal), Hearing({NR, NR, NR, NR, NR, NR, NR, NR}))},
    {"RightConductive",
     Both(Hearing(Normal), Hearing({45, 45, 40, 40, 40, 45, 45, 45}, {5, 5, 5, 15, 5, 5, 5, 5}))},
    {"BilateralConductive", Both(Hearing({55, 55, 55, 55, 55, 55, 55, 55}, Normal),
                                 Hearing({55, 55, 55, 55, 55, 55, 55, 55}, Normal))},
    {"RightNonOrganic", Both(Hearing(Normal), Hearing({45, 45, 45, 45, 45, 45, 45, 45}, {}, 40))},
    {"SevereMixed",
     Both(Hearing({90, 95, 100, 110, 115, 120, NR, NR}, {40, 45, 50, 60, 65, NR, NR, NR}),
          Hearing(Normal), Difficulty::High)},
};

class BuildsExactly : public ::testing::TestWithParam<TargetCase> {};

// The built patient's ear thresholds are the target, and its unmasked ones are those promised.
TEST_P(BuildsExactly, TheExpectedAudiogramIsTheTarget) {
    const Cases::Built built = Cases::Build(GetParam().Wanted, 7);
    // On failure the message shows the first refusal, if there is one.
    ASSERT_TRUE(built.Made) << (built.Refusals.empty() ? "" : Cases::Describe(built.Refusals[0]));
    EXPECT_EQ(Differences(GetParam().Wanted, built), "");
}

INSTANTIATE_TEST_SUITE_P(Targets, BuildsExactly, ::testing::ValuesIn(Reachable),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A dead ear's unmasked answers are its shadow curve: the better ear across the head, no further
// above its thresholds than the rule book's shadow attenuation, whatever the seed; beyond it the
// rule book would take the organic loss for a feigned one.
TEST(BuiltAttenuation, ADeadEarShowsItsShadowCurveWhereTheRuleBookLooksForIt) {
    // The right ear gives no response anywhere, while the left ear hears at 5 dB, so the right ear
    // can only be heard across the head.
    const Cases::Target deadRight =
        Both(Hearing(Normal), Hearing({NR, NR, NR, NR, NR, NR, NR, NR}));
    const CoachSettings settings;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        const Cases::Built built = Cases::Build(deadRight, seed);
        ASSERT_TRUE(built.Made);
        for (const auto kind : {Expected::Transducer::Earphone, Expected::Transducer::Insert,
                                Expected::Transducer::Bone}) {
            for (const std::int16_t f : modSim::GridFrequencies) {
                const auto heard = Expected::Unmasked(*built.Made, Ear::Right, kind, f, 5).Level;
                ASSERT_TRUE(heard) << "seed " << seed << ", " << f << " Hz";
                // The better ear sits at 5 dB, so each answer may lie at most that transducer's
                // shadow attenuation above 5 dB.
                EXPECT_LE(*heard, 5 + settings.ShadowAttenuation.Of(kind))
                    << "seed " << seed << ", transducer " << static_cast<int>(kind) << ", " << f
                    << " Hz";
            }
        }
    }
}

struct UnreachableCase {
    const char* Name;
    Cases::Target Wanted;
    // The text must match the first refusal; later ones are not checked.
    const char* Refused; // the one refusal, as Describe writes it
};

void PrintTo(const UnreachableCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Starts from normal hearing in both ears and replaces one point. Bone defaults to empty, meaning
// bone as air. The non-organic part applies to the whole ear, not just this point.
Cases::Target WithPoint(Ear Side, std::size_t Index, Cases::Threshold Air,
                        std::optional<Cases::Threshold> Bone = std::nullopt,
                        std::int16_t NonOrganic = 0) {
    Cases::Target target = Both(Hearing(Normal), Hearing(Normal));
    target.Of(Side).Air[Index] = Air;
    target.Of(Side).Bone[Index] = Bone;
    target.Of(Side).NonOrganic = NonOrganic;
    return target;
}

using Cases::Threshold;

// Index 0 is 250 Hz, 1 is 500 Hz, 2 is 1000 Hz, 3 is 2000 Hz, 4 is 3000 Hz, 5 is 4000 Hz and 7 is
// 8000 Hz. In GapBeyondTheModel the gap is 100 - 10 = 90 dB, over the 80 dB limit. In
// FeignedBelowTheDial, 5 - 20 leaves an organic threshold of -15 dB.
const UnreachableCase Unreachable[] = {
    {"BoneAboveAir", WithPoint(Ear::Right, 3, Threshold::At(30), Threshold::At(40)),
     "Right bone, 2000 Hz: the bone threshold lies above the air threshold"},
    {"BoneGoneAirThere", WithPoint(Ear::Left, 1, Threshold::At(60), Threshold::NoResponse()),
     "Left bone, 500 Hz: no response by bone lies above the air threshold: it needs air at 80 dB "
     "or more"},
    {"OffTheGrid", WithPoint(Ear::Left, 2, Threshold::At(32)),
     "Left air, 1000 Hz: 32 dB lies off the 5-dB grid"},
    {"BelowTheDial", WithPoint(Ear::Right, 0, Threshold::At(-15)),
     "Right air, 250 Hz: -15 dB lies below the audiometer's lowest level, -10 dB"},
    {"BeyondTheAudiometer", WithPoint(Ear::Right, 7, Threshold::At(125)),
     "Right air, 8000 Hz: 125 dB lies beyond the audiometer's maximum, 120 dB: enter no "
     "response (NR) instead"},
    {"BoneBeyondTheVibrator", WithPoint(Ear::Left, 4, Threshold::At(90), Threshold::At(80)),
     "Left bone, 3000 Hz: 80 dB lies beyond the audiometer's maximum, 75 dB: enter no response "
     "(NR) instead"},
    {"GapBeyondTheModel", WithPoint(Ear::Right, 5, Threshold::At(100), Threshold::At(10)),
     "Right air, 4000 Hz: an air-bone gap of more than 80 dB"},
    {"NoAirOverGoodBone", WithPoint(Ear::Right, 5, Threshold::NoResponse(), Threshold::At(30)),
     "Right air, 4000 Hz: no response by air needs an air-bone gap of more than 80 dB"},
    {"FeignedBelowTheDial", WithPoint(Ear::Left, 0, Threshold::At(5), std::nullopt, 20),
     "Left air, 250 Hz: the non-organic part leaves an organic threshold below -10 dB"},
    {"FeignedOffTheGrid", WithPoint(Ear::Left, 0, Threshold::At(50), std::nullopt, 12),
     "Left ear: the non-organic part must be a multiple of 5 from 0 to 100 dB"},
};

class Refuses : public ::testing::TestWithParam<UnreachableCase> {};

// A point the model cannot show is named with its reason, and no patient is made.
TEST_P(Refuses, NamesThePointAndWhy) {
    const Cases::Built built = Cases::Build(GetParam().Wanted, 1);
    // No patient is made even when only one point is refused.
    EXPECT_FALSE(built.Made);
    std::vector<std::string> told;
    for (const Cases::Refusal& refused : built.Refusals) {
        told.push_back(Cases::Describe(refused));
    }
    // Bone that falls with its air point is refused with it; the first names the point.
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), GetParam().Refused);
}

INSTANTIATE_TEST_SUITE_P(Targets, Refuses, ::testing::ValuesIn(Unreachable),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The same target and seed make the same patient, byte for byte; another seed may choose other
// attenuations, never other thresholds.
TEST(BuildsDeterministically, TheSeedChoosesTheAttenuationsAlone) {
    // Index 4 is RightConductive, whose air-bone gap gives the seed attenuations to choose.
    const Cases::Target target = Reachable[4].Wanted; // a conductive loss
    const auto record = [&](std::uint32_t Seed) {
        return PatientRecord::Encode(*Cases::Build(target, Seed).Made, 4);
    };
    // Building twice with one seed must give identical encoded records.
    EXPECT_EQ(record(11), record(11));
    // Distinct encoded records across 12 seeds; more than one shows that the seed does change
    // something.
    std::set<std::vector<std::byte>> patients;
    for (std::uint32_t seed = 0; seed < 12; ++seed) {
        patients.insert(record(seed));
        // Whatever the seed, the thresholds still match the target.
        EXPECT_EQ(Differences(target, Cases::Build(target, seed)), "") << "seed " << seed;
    }
    EXPECT_GT(patients.size(), 1u);
}

} // namespace
