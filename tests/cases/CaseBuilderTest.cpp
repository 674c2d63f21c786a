#include "cases/CaseBuilder.h"
#include "Targets.h"
#include "analysis/Expected.h"
#include "rulebook/CoachSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace TestTargets;
using Cases::Difficulty;
struct TargetCase {
    const char* Name;
    Cases::Target Wanted;
};

void PrintTo(const TargetCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

const Levels Normal{5, 5, 5, 5, 5, 5, 5, 5};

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
    ASSERT_TRUE(built.Made) << (built.Refusals.empty() ? "" : Cases::Describe(built.Refusals[0]));
    EXPECT_EQ(Differences(GetParam().Wanted, built), "");
}

INSTANTIATE_TEST_SUITE_P(Targets, BuildsExactly, ::testing::ValuesIn(Reachable),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A dead ear's unmasked answers are its shadow curve: the better ear across the head, no further
// above its thresholds than the rule book's shadow attenuation, whatever the seed; beyond it the
// rule book would take the organic loss for a feigned one.
TEST(BuiltAttenuation, ADeadEarShowsItsShadowCurveWhereTheRuleBookLooksForIt) {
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
                EXPECT_LE(*heard, 5 + settings.ShadowAttenuation.Of(kind))
                    << "seed " << seed << ", transducer " << static_cast<int>(kind) << ", " << f
                    << " Hz";
            }
        }
    }
}

} // namespace
