/*
 * Checks Log2 and Log10 on floats. Powers of the base give exact results, a zero of either sign
 * throws overflow_error, and negatives, negative infinity and NaN throw out_of_range.
 */
#include "patient/Logarithms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

TEST(Logarithms, ExactAtPowersOfTheBase) {
    EXPECT_EQ(Logarithms::Log2(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Logarithms::Log10(1000.0f), 3.0f);
    EXPECT_FLOAT_EQ(Logarithms::Log2(8.0f), 3.0f);
    // Log10 of 1000 must equal the float of the double quotient ln 1000 / ln 10 exactly, not
    // merely within a few units in the last place.
    EXPECT_EQ(Logarithms::Log10(1000.0f), static_cast<float>(std::log(1000.0) / std::log(10.0)));
}

// Faults the event boundary reports and undoes, so that no event ends the program.
TEST(Logarithms, ZeroOverflowsAndNegativesAndNaNAreOutOfRange) {
    for (const float zero : {0.0f, -0.0f}) {
        EXPECT_THROW(Logarithms::Log10(zero), std::overflow_error);
        EXPECT_THROW(Logarithms::Log2(zero), std::overflow_error);
    }
    for (const float x : {-1.0f, -INFINITY, NAN}) {
        EXPECT_THROW(Logarithms::Log10(x), std::out_of_range) << x;
        EXPECT_THROW(Logarithms::Log2(x), std::out_of_range) << x;
    }
}

} // namespace
