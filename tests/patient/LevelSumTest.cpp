/*
 * Checks the patient's static level arithmetic on int16 decibel values, along with the
 * overflow_error each function throws when a result would leave the int16 range. It covers
 * amplitude sums of two levels, power sums of three, and the attenuation of an off-frequency
 * masker relative to the tone. A partner level of -100 stands for a component that barely adds
 * anything.
 */
#include "patient/Patient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

struct SumCase {
    std::int16_t A, B, C;
    std::int16_t Expected;
};

TEST(LevelSums, AmplitudeSumOfTwoTones) {
    // Equal levels add 6 dB in amplitude (30 and 30 give 36), and levels 6 dB apart add 3 (30 and
    // 24 give 33), in either order. Two levels of -100 give -93.98, which rounds down to -94.
    const SumCase cases[] = {
        {30, -100, 0, 30},    {30, 30, 0, 36}, {30, 24, 0, 33},
        {-100, -100, 0, -94}, {24, 30, 0, 33}, {-30, -100, 0, -30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Patient::SumLevelsAmplitude(c.A, c.B), c.Expected) << c.A << ", " << c.B;
    }
}

// A -100 partner raises a level of -80 by 20·log10(1.1), about 0.83 dB, which rounding down drops;
// higher levels gain even less.
TEST(LevelSums, OneToneAtMinusEightyOrMoreSumsToItsOwnLevel) {
    for (int level = -80; level <= 120; ++level) {
        const auto l = static_cast<std::int16_t>(level);
        EXPECT_EQ(Patient::SumLevelsAmplitude(l, -100), l) << level;
        EXPECT_EQ(Patient::SumLevelsAmplitude(-100, l), l) << level;
    }
}

TEST(LevelSums, PowerSumOfThreeComponentsRoundsDown) {
    // Three equal powers add 10·log10(3), about 4.8 dB, so 10, 10 and 10 give 14. Two equal powers
    // add about 3 dB, so 10 and 10 give 13.
    const SumCase cases[] = {
        {10, -100, -21, 10}, {10, 10, -100, 13}, {10, 10, 10, 14}, {3, -100, -100, 2},
        {7, -100, -100, 6},  {40, 20, 15, 40},   {80, 30, 27, 80}, {10, 20, 15, 21},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Patient::SumLevelsPower(c.A, c.B, c.C), c.Expected)
            << c.A << ", " << c.B << ", " << c.C;
    }
}

TEST(LevelSums, SumsBeyondTheSixteenBitRangeOverflow) {
    EXPECT_THROW(Patient::SumLevelsAmplitude(32767, 32767), std::overflow_error);
    // A level of 2000 overflows even against -100, so the limit is reached well inside the int16
    // range of the inputs.
    EXPECT_THROW(Patient::SumLevelsAmplitude(2000, -100), std::overflow_error);
    EXPECT_THROW(Patient::SumLevelsAmplitude(-32768, -32768), std::overflow_error);
    EXPECT_THROW(Patient::SumLevelsPower(32767, 0, 0), std::overflow_error);
    EXPECT_THROW(Patient::SumLevelsPower(-32768, -32768, -32768), std::overflow_error);
}

struct AttenuationCase {
    std::int16_t Level, ToneFrequency, NoiseFrequency;
    std::int16_t Expected;
};

TEST(OffFrequencyAttenuation, SlopeBelowTheToneFollowsTheLimitedLevel) {
    // Below the tone, the attenuation per octave falls by 0.75 for each dB of masker level, which
    // is limited to 20 to 80. That gives 47.5 at 20, 2.5 at 80 and 25 at 50; two octaves at 50
    // give 50. Above the tone it is 100 per octave at any level.
    const AttenuationCase cases[] = {
        {20, 1000, 500, 48},   // 47.5 per octave, rounded to even
        {80, 1000, 500, 2},    // 2.5 per octave, rounded to even
        {-94, 1000, 500, 48},  // limited to 20
        {200, 1000, 500, 2},   // limited to 80
        {50, 1000, 250, 50},   // 25 per octave over two octaves
        {50, 1000, 2000, 100}, // 100 per octave above the tone, whatever the level
        {-94, 1000, 4000, 200}, {50, 1000, 1000, 0}, {50, 4000, 4000, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Patient::OffFrequencyAttenuation(c.Level, c.ToneFrequency, c.NoiseFrequency),
                  c.Expected)
            << c.Level << ", " << c.ToneFrequency << ", " << c.NoiseFrequency;
    }
}

TEST(OffFrequencyAttenuation, ImpossibleFrequencyRatiosOverflowInsteadOfWrapping) {
    // A zero frequency on either side makes the frequency ratio zero or unbounded, which comes out
    // as overflow_error.
    EXPECT_THROW(Patient::OffFrequencyAttenuation(50, 0, 1000), std::overflow_error);
    EXPECT_THROW(Patient::OffFrequencyAttenuation(50, 1000, 0), std::overflow_error);
}

} // namespace
