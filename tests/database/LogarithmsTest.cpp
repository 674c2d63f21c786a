/*
 * Checks modCommon::Log2 and Log10 on floats: exact results at powers of the base, minus infinity
 * at zero, and std::domain_error for negative or NaN input.
 */
#include "database/modCommon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

TEST(Logarithms, ExactAtPowersOfTheBase) {
    EXPECT_EQ(modCommon::Log2(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(modCommon::Log10(1000.0f), 3.0f);
    EXPECT_FLOAT_EQ(modCommon::Log2(8.0f), 3.0f);
    // The result must equal, bit for bit, the float of the natural-log quotient computed in
    // double.
    EXPECT_EQ(modCommon::Log10(1000.0f), static_cast<float>(std::log(1000.0) / std::log(10.0)));
}

TEST(Logarithms, ZeroIsMinusInfinityAndNegativesAreRejected) {
    EXPECT_EQ(modCommon::Log10(0.0f), -INFINITY);
    EXPECT_THROW(modCommon::Log2(-1.0f), std::domain_error);
    EXPECT_THROW(modCommon::Log10(NAN), std::domain_error);
}

} // namespace
