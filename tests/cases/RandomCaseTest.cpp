#include "cases/RandomCase.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Cases::Difficulty;
using Cases::Profile;

// A class shares a case by its seed: the same request gives the same case, another seed another.
TEST(RandomCase, TheSeedDecidesTheCase) {
    const Cases::RandomRequest asked{Profile::OtitisMedia, Difficulty::Low, 1234};
    EXPECT_EQ(Cases::RandomCase(asked), Cases::RandomCase(asked));
    Cases::RandomRequest other = asked;
    other.Seed = 1235;
    EXPECT_NE(Cases::RandomCase(other).Wanted, Cases::RandomCase(asked).Wanted);

    const Cases::Case drawn = Cases::RandomCase(asked);
    EXPECT_EQ(drawn.Name, "Random case 1234");
    EXPECT_EQ(drawn.Kind, Profile::OtitisMedia);
    EXPECT_EQ(drawn.Wanted.Responses, Difficulty::Low);
    EXPECT_NE(drawn.History.find("seed 1234"), std::string::npos);
}

// With no profile asked for, the seed picks one, and over many seeds every one comes up.
TEST(RandomCase, AnyProfileIsChosenByTheSeed) {
    std::set<Profile> chosen;
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        chosen.insert(Cases::RandomCase({std::nullopt, Difficulty::Medium, seed}).Kind);
    }
    EXPECT_EQ(chosen.size(), Cases::Profiles.size());
}

// The profile's shape holds whatever the seed: a dead ear answers nothing, a feigned loss is
// feigned, an inconsistent responder is hard.
TEST(RandomCase, EachProfileKeepsItsShape) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        const auto dead = Cases::RandomCase({Profile::DeadEar, Difficulty::Medium, seed}).Wanted;
        const Ear deaf = dead.BetterEar() == Ear::Left ? Ear::Right : Ear::Left;
        for (const Cases::Threshold& air : dead.Of(deaf).Air) {
            EXPECT_FALSE(air.Level) << "seed " << seed;
        }
        const auto feigned =
            Cases::RandomCase({Profile::NonOrganicOneEar, Difficulty::Low, seed}).Wanted;
        EXPECT_GE(feigned.Of(Ear::Left).NonOrganic + feigned.Of(Ear::Right).NonOrganic, 35);
        EXPECT_EQ(Cases::RandomCase({Profile::InconsistentResponder, Difficulty::Low, seed})
                      .Wanted.Responses,
                  Difficulty::High);
    }
}

} // namespace
