/*
 * Checks NumberText. Read takes the longest leading number, skipping spaces, tabs and line feeds
 * inside it, and accepting a sign, a decimal point, an exponent and &H or &O prefixes; it gives 0
 * when nothing can be read. IsNumber is true only when the whole text is one number. ReadInt16
 * rounds halves to even and throws overflow_error outside the 16-bit range. The formatters write
 * integers and two-decimal values.
 */
#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

struct ReadCase {
    const char* Text;
    double Value;
};

TEST(NumberText, ReadsTheLongestLeadingNumber) {
    // For example, " 1 2 " reads as 12, "1,5" stops at the comma and gives 1, "2e+x" drops the
    // unfinished exponent and gives 2, and "&o9" gives 0 because 9 is no octal digit. A carriage
    // return ends the number, so "1\r2" reads as 1.
    const ReadCase cases[] = {
        {"", 0},        {"abc", 0},        {"12abc", 12}, {" 1 2 ", 12},  {"\t-\n5", -5},
        {"+7", 7},      {"-", 0},          {".", 0},      {".5", 0.5},    {"-.25", -0.25},
        {"1.5.3", 1.5}, {"0.20", 0.2},     {"1e3", 1000}, {"1E-2", 0.01}, {"2e", 2},
        {"2e+", 2},     {"2e+x", 2},       {"3E 2", 300}, {"&H1F", 31},   {"&hff", 255},
        {"&O17", 15},   {"&o9", 0},        {"&H", 0},     {"&X12", 0},    {"1,5", 1},
        {"- 3 0", -30}, {"4000 Hz", 4000}, {"1\r2", 1},   {"+.5e1", 5},   {"007", 7},
        {"1.e2", 100},  {"-0", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(NumberText::Read(c.Text), c.Value) << '"' << c.Text << '"';
    }
}

TEST(NumberText, BeyondTheDoubleRangeReadsAsInfinityAndBelowItAsZero) {
    // Too large a value reads as plus or minus HUGE_VAL instead of failing, and too small a value
    // reads as 0 even when negative.
    const ReadCase cases[] = {
        {"1e400", HUGE_VAL},  {"-1e400", -HUGE_VAL},
        {".5e309", HUGE_VAL}, {"123e307", HUGE_VAL},
        {"1e-400", 0},        {"-0.001e-400", 0},
        {"0.0e999", 0},       {"1e99999999999", HUGE_VAL},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(NumberText::Read(c.Text), c.Value) << '"' << c.Text << '"';
    }
}

TEST(NumberText, TellsAWholeNumberFromATextReadOnlyInPart) {
    // Spaces inside a number are allowed, but text with no digits at all, such as a single space,
    // is not a number.
    for (const char* text : {"0", " 1 2 ", "-.25", "0.75", "1E-2", "+7", "&H1F", "&o17"}) {
        EXPECT_TRUE(NumberText::IsNumber(text)) << '"' << text << '"';
    }
    for (const char* text :
         {"", " ", "abc", "12abc", "-", ".", "1.5.3", "2e", "&H", "&o9", "&X12", "1,5", "4000 Hz"}) {
        EXPECT_FALSE(NumberText::IsNumber(text)) << '"' << text << '"';
    }
}

TEST(NumberText, ConvertsToSixteenBitsHalvesToEven) {
    EXPECT_EQ(NumberText::ReadInt16("0.5"), 0);
    EXPECT_EQ(NumberText::ReadInt16("1.5"), 2);
    EXPECT_EQ(NumberText::ReadInt16("2.5"), 2);
    EXPECT_EQ(NumberText::ReadInt16("-2.5"), -2);
    EXPECT_EQ(NumberText::ReadInt16("32767.4"), 32767);
    EXPECT_EQ(NumberText::ReadInt16("-32768"), -32768);
    // 32767.5 rounds to 32768, which is outside the range; 1e999 reads as infinity and is refused
    // as well.
    EXPECT_THROW(NumberText::ReadInt16("32767.5"), std::overflow_error);
    EXPECT_THROW(NumberText::ReadInt16("1e9"), std::overflow_error);
    EXPECT_THROW(NumberText::ReadInt16("1e999"), std::overflow_error);
}

TEST(NumberText, FormatsIntegersAndSlopes) {
    EXPECT_EQ(NumberText::FormatInteger(4000), "4000");
    EXPECT_EQ(NumberText::FormatInteger(-10), "-10");
    EXPECT_EQ(NumberText::FormatTwoDecimals(0.2f), "0.20");
    EXPECT_EQ(NumberText::FormatTwoDecimals(0.75), "0.75");
    EXPECT_EQ(NumberText::FormatTwoDecimals(12), "12.00");
    // -0.001 rounds to zero and is written without a minus sign.
    EXPECT_EQ(NumberText::FormatTwoDecimals(-0.001), "0.00");
    EXPECT_EQ(NumberText::FormatTwoDecimals(-1.5), "-1.50");
}

} // namespace
