#include "Targets.h"
#include "analysis/Expected.h"
#include "cases/CaseBuilder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace TestTargets;
using Cases::Difficulty;
using Transducer = Expected::Transducer;

constexpr std::array<Transducer, 3> Transducers{Transducer::Earphone, Transducer::Insert,
                                                Transducer::Bone};

std::string Level(const std::optional<std::int16_t>& Shown) {
    return Shown ? std::to_string(*Shown) : "NR";
}

// Every difference between what the built patient shows and what the builder promised.
std::string Differences(const Cases::Target& Wanted, const Cases::Built& Result) {
    std::ostringstream out;
    const Patient& made = *Result.Made;
    for (const Ear side : BothEars) {
        for (const Transducer kind : Transducers) {
            for (std::size_t k = 0; k < modSim::GridSize; ++k) {
                const std::int16_t f = modSim::GridFrequencies[k];
                const auto want = kind == Transducer::Bone ? Wanted.Of(side).BoneAt(k).Level
                                                           : Wanted.Of(side).Air[k].Level;
                const auto ear = Expected::EarThreshold(made, side, kind, f, 5);
                const auto unmasked = Expected::Unmasked(made, side, kind, f, 5).Level;
                const auto promised = Result.UnmaskedAt(side, kind, k).Level;
                if (ear != want || unmasked != promised) {
                    out << side << " " << static_cast<int>(kind) << " " << f << " Hz: ear "
                        << Level(ear) << " (want " << Level(want) << "), unmasked "
                        << Level(unmasked) << " (promised " << Level(promised) << ")\n";
                }
            }
        }
    }
    return out.str();
}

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
    {"SlopingPresbycusis", Both(Hearing({20, 25, 35, 50, 60, 65, 75, 80}),
                                Hearing({25, 25, 40, 55, 60, 70, 80, 85}))},
    {"RightDeadEar", Both(Hearing(Normal), Hearing({NR, NR, NR, NR, NR, NR, NR, NR}))},
    {"RightConductive", Both(Hearing(Normal), Hearing({45, 45, 40, 40, 40, 45, 45, 45},
                                                {5, 5, 5, 15, 5, 5, 5, 5}))},
    {"BilateralConductive", Both(Hearing({55, 55, 55, 55, 55, 55, 55, 55}, Normal),
                                 Hearing({55, 55, 55, 55, 55, 55, 55, 55}, Normal))},
    {"RightNonOrganic", Both(Hearing(Normal), Hearing({45, 45, 45, 45, 45, 45, 45, 45}, {}, 40))},
    {"SevereMixed", Both(Hearing({90, 95, 100, 110, 115, 120, NR, NR}, {40, 45, 50, 60, 65, NR, NR, NR}),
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

} // namespace
