/*
 * Tests modSim's mapping between hertz and an eight-point grid of 250, 500, 1000, 2000, 3000,
 * 4000, 6000 and 8000 Hz. Positions run from 0 to 7, linear between grid points and clamped
 * outside them, and indices round-trip with the grid frequencies while anything else falls back to
 * index 2.
 */
#include "patient/modSim.h"

#include <gtest/gtest.h>

namespace {

struct PositionCase {
    std::int16_t Frequency;
    float Position;
};

// Worked: 375 Hz lies halfway from 250 to 500, so 0.5, and 5000 Hz lies halfway from 4000 to 6000,
// so 5.5. Anything below 250 stays at 0 and anything above 8000 stays at 7.
TEST(modSim, FrequencyToPositionIsLinearWithinEachSegmentUpperBoundIncluded) {
    const PositionCase cases[] = {
        {-5, 0.0f},   {0, 0.0f},      {250, 0.0f},   {375, 0.5f},  {500, 1.0f},  {750, 1.5f},
        {1000, 2.0f}, {1001, 2.001f}, {1500, 2.5f},  {2000, 3.0f}, {2500, 3.5f}, {3000, 4.0f},
        {3500, 4.5f}, {4000, 5.0f},   {5000, 5.5f},  {6000, 6.0f}, {7000, 6.5f}, {8000, 7.0f},
        {8005, 7.0f}, {12000, 7.0f},  {32767, 7.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(modSim::FrequencyToPosition(c.Frequency), c.Position) << c.Frequency;
    }
}

// This uses exact equality, not EXPECT_FLOAT_EQ, because the result must match the double
// computation rounded once to float.
TEST(modSim, PositionIsTheDoubleResultRoundedToFloat) {
    // 1001 Hz: (1) / 1000 + 2 in double, then held as a float.
    EXPECT_EQ(modSim::FrequencyToPosition(1001), static_cast<float>(1.0 / 1000.0 + 2.0));
    EXPECT_EQ(modSim::FrequencyToPosition(4001), static_cast<float>(1.0 / 2000.0 + 5.0));
}

TEST(modSim, GridIndexAndFrequencyRoundTrip) {
    const std::int16_t grid[] = {250, 500, 1000, 2000, 3000, 4000, 6000, 8000};
    for (std::int16_t index = 0; index < 8; ++index) {
        EXPECT_EQ(modSim::IndexToFrequency(index), grid[index]);
        EXPECT_EQ(modSim::FrequencyToIndex(grid[index]), index);
    }
}

TEST(modSim, OffGridValuesFallBackToTheThousandHertzPoint) {
    for (const std::int16_t frequency : {750, 0, -250, 12000, 1005, 249}) {
        EXPECT_EQ(modSim::FrequencyToIndex(frequency), 2) << frequency;
    }
    for (const std::int16_t index : {-1, 8, 9, 100}) {
        EXPECT_EQ(modSim::IndexToFrequency(index), 1000) << index;
    }
}

} // namespace
