// The shortcuts of the fast decision against the functions they stand for.
#include "base/Int16Arithmetic.h"
#include "patient/LevelSums.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace {

using LevelSums::Tables;

// The level a function gives, or the kind of error it throws.
template <typename Function> std::string LevelOrError(Function F) {
    // Both outcomes become strings, so a single ASSERT_EQ can compare a value with a value, an
    // error type with an error type, or show a value against an error.
    try {
        return std::to_string(F());
    } catch (const std::exception& error) {
        // Only the dynamic type name is kept, so the two functions may throw with different
        // messages as long as the types match.
        return typeid(error).name();
    }
}

TEST(LevelTables, TermsAndSumsWithSilenceAreTheComputedOnesInsideAndOutsideTheTables) {
    // Terms are compared as bit patterns, so every bit of the doubles must agree, including signed
    // zeros and NaN. The ±1500 range reaches far beyond the tables.
    const Tables& tables = Tables::Get();
    for (int level = -1500; level <= 1500; ++level) {
        const auto l = static_cast<std::int16_t>(level);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(tables.Power(l)),
                  std::bit_cast<std::uint64_t>(LevelSums::Power(l)))
            << level;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(tables.Amplitude(l)),
                  std::bit_cast<std::uint64_t>(LevelSums::Amplitude(l)))
            << level;
        ASSERT_EQ(LevelOrError([&] { return tables.WithSilence(l); }),
                  LevelOrError([&] { return LevelSums::WithSilence(l); }))
            << level;
    }
}

// Sums near every level boundary, sums spread over the positive floats, and the odd ones.
TEST(LevelTables, LevelsOfSumsAreTheComputedOnes) {
    const Tables& tables = Tables::Get();
    const auto expectSame = [&](float Sum) {
        ASSERT_EQ(LevelOrError([&] { return tables.LevelOfPower(Sum); }),
                  LevelOrError([&] { return LevelSums::LevelOfPower(Sum); }))
            << Sum;
        ASSERT_EQ(LevelOrError([&] { return tables.LevelOfAmplitude(Sum); }),
                  LevelOrError([&] { return LevelSums::LevelOfAmplitude(Sum); }))
            << Sum;
    };
    for (int level = -460; level <= 400; ++level) {
        for (const double scale : {10.0, 20.0}) {
            // For each level this takes the power 10^(L/10) and the amplitude 10^(L/20). The range
            // runs from values that round to zero up past the float maximum, where the cast gives
            // infinity.
            float near = static_cast<float>(std::pow(10.0, level / scale));
            for (int step = 0; step < 6; ++step) {
                // Six steps toward zero, then twelve evaluations stepping upward. That covers six
                // floats below the start, the start itself and five above, so every level-rounding
                // boundary is met from both sides.
                near = std::nextafter(near, 0.0f);
            }
            for (int step = 0; step < 12; ++step) {
                expectSame(near);
                near = std::nextafter(near, std::numeric_limits<float>::infinity());
            }
        }
    }
    std::mt19937 engine(11);
    for (int i = 0; i < 100000; ++i) {
        // Shifting right by one clears the sign bit, so the patterns spread over all non-negative
        // floats, including infinity and the NaN patterns.
        expectSame(std::bit_cast<float>(static_cast<std::uint32_t>(engine()) >> 1));
    }
    for (const float edge :
         {0.0f, -0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
          std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
          std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()}) {
        // Zero, negatives and NaN are included too; whatever value or error the computed function
        // gives, the table must give the same.
        expectSame(edge);
    }
}

TEST(RoundHalfEven, MatchesTheLibraryRoundingOverTheWholeRangeAndBeyond) {
    // The reference rounds with nearbyint under the current rounding mode, which is
    // round-half-even by default. It then range-checks through CheckedInt16, so RoundHalfEven must
    // match it in both values and errors.
    const auto reference = [](double Value) {
        return LevelOrError(
            [Value] { return Int16Arithmetic::CheckedInt16(std::nearbyint(Value)); });
    };
    const auto expectSame = [&](double Value) {
        ASSERT_EQ(LevelOrError([&] { return Int16Arithmetic::RoundHalfEven(Value); }),
                  reference(Value))
            << Value;
    };
    // Every quarter from beyond the lower end to beyond the upper end, halves included.
    for (int quarters = -32770 * 4; quarters <= 32770 * 4; ++quarters) {
        expectSame(quarters / 4.0);
    }
    for (const double edge :
         {-32768.5, 32767.5, std::nextafter(32767.5, 0.0), std::nextafter(-32768.5, 0.0), -0.0,
          0.49999999999999994, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::infinity()}) {
        // The edges are the half points just inside each end, the largest double below one half,
        // ±1e300, NaN and infinity.
        expectSame(edge);
    }
}

TEST(RoundHalfEvenInRange, FloatsRoundLikeTheLibraryWithinTheRange) {
    const auto expectSame = [](float Value) {
        // A direct comparison without error strings: this variant is only called with values that
        // round inside the int16 range.
        ASSERT_EQ(Int16Arithmetic::RoundHalfEvenInRange(Value),
                  static_cast<std::int16_t>(std::nearbyint(Value)))
            << Value;
    };
    // Every eighth across the range, and the floats on either side of each half.
    for (int eighths = -32768 * 8; eighths <= 32767 * 8; ++eighths) {
        // Every eighth is exact in float across the range, so the neighbours of each half point
        // test the tie-breaking from both sides.
        const float value = static_cast<float>(eighths) / 8;
        expectSame(value);
        expectSame(std::nextafter(value, -40000.0f));
        expectSame(std::nextafter(value, 40000.0f));
    }
    for (const float edge : {-0.0f, 0.49999997f, -0.49999997f, std::nextafter(32767.5f, 0.0f),
                             std::nextafter(-32768.5f, 0.0f)}) {
        // 0.49999997 and its negative are the floats nearest one half from below, and both must
        // round to zero.
        expectSame(edge);
    }
}

} // namespace
