/*
 * Checks the frequency dial's stepping rules through StepFrequency and SnapToGrid. Standard steps
 * walk a fixed grid and wrap from one end to the other, and that grid ends at 4000 when channel 1
 * is on bone. A Standard step from a frequency off the grid is taken from 1000. Coarse and Fine
 * steps move by 50 and 5, clamped to 250 through 12000. Walk collects each frequency reached after
 * every step, leaving out the start, so a whole sequence can be compared at once.
 */
#include "console/FrequencyDial.h"

#include <gtest/gtest.h>

#include <vector>

using namespace FrequencyDial;

namespace {

constexpr SpinDirection Up = SpinDirection::Up;
constexpr SpinDirection Down = SpinDirection::Down;

// The frequencies a dial passes through when stepped repeatedly from a start.
std::vector<std::int16_t> Walk(std::int16_t Start, std::int16_t Mode, SpinDirection Direction,
                               bool Ch1Bone, int Steps) {
    std::vector<std::int16_t> passed;
    std::int16_t f = Start;
    for (int i = 0; i < Steps; ++i) {
        f = StepFrequency(f, Mode, Direction, Ch1Bone);
        passed.push_back(f);
    }
    return passed;
}

using Frequencies = std::vector<std::int16_t>;

TEST(FrequencyDialTest, StandardStepsWalkTheGridAndWrapAround) {
    // Up from 8000 wraps to 250 at the bottom of the grid, and down from 250 wraps to 8000.
    EXPECT_EQ(Walk(1000, Standard, Up, false, 6), (Frequencies{2000, 3000, 4000, 6000, 8000, 250}));
    EXPECT_EQ(Walk(500, Standard, Down, false, 3), (Frequencies{250, 8000, 6000}));
}

TEST(FrequencyDialTest, BoneOnChannel1EndsTheGridAt4000) {
    EXPECT_EQ(Walk(2000, Standard, Up, true, 4), (Frequencies{3000, 4000, 250, 500}));
    EXPECT_EQ(Walk(250, Standard, Down, true, 2), (Frequencies{4000, 3000}));
}

TEST(FrequencyDialTest, StandardStepFromOffTheGridStartsFrom1000) {
    // Neither 1005 nor 2050 is on the grid, so each is stepped as if from 1000: up gives 2000 and
    // down gives 500.
    EXPECT_EQ(StepFrequency(1005, Standard, Up, false), 2000);
    EXPECT_EQ(StepFrequency(2050, Standard, Down, false), 500);
}

TEST(FrequencyDialTest, CoarseAndFineStepsKeepWithin250To12000WithOrWithoutBone) {
    struct Case {
        std::int16_t From;
        std::int16_t Mode;
        SpinDirection Direction;
        std::int16_t To;
    };
    const Case cases[] = {
        {1000, Fine, Up, 1005},     {1000, Fine, Down, 995},  {1000, Coarse, Up, 1050},
        {1000, Coarse, Down, 950},  {250, Coarse, Down, 250}, {260, Coarse, Down, 250},
        {11995, Coarse, Up, 12000}, {12000, Fine, Up, 12000}, {250, Fine, Down, 250},
        {4000, Fine, Up, 4005},     {8000, Coarse, Up, 8050},
    };
    // Each case runs with and without bone, so 4005 and 8050 show that bone's 4000 limit holds
    // only for Standard steps.
    for (const bool bone : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.From << " mode " << c.Mode << " bone " << bone);
            EXPECT_EQ(StepFrequency(c.From, c.Mode, c.Direction, bone), c.To);
        }
    }
}

TEST(FrequencyDialTest, SnapsToTheGridOr1000) {
    EXPECT_EQ(SnapToGrid(250), 250);
    EXPECT_EQ(SnapToGrid(6000), 6000);
    EXPECT_EQ(SnapToGrid(1005), 1000);
    EXPECT_EQ(SnapToGrid(2050), 1000);
    EXPECT_EQ(SnapToGrid(12000), 1000);
}

} // namespace
