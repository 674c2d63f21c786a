#include "base/Utf8Text.h"

#include <gtest/gtest.h>

namespace {

struct LengthCase {
    const char* Text;
    std::size_t Length;
};

TEST(Utf8Text, CountsCharactersAndTreatsStrayBytesAsOneEach) {
    const LengthCase cases[] = {
        {"", 0},
        {"abc", 3},
        {"J\xC3\xBCrgen", 6}, // two-byte u umlaut
        {"\xE2\x82\xAC"
         "5",
         2},                     // euro sign
        {"\xF0\x9F\x91\x82", 1}, // four-byte ear emoji
        {"\xFF\xFE", 2},         // not UTF-8 at all
        {"\xC3", 1},             // truncated sequence
        {"\xE2\x82"
         "a",
         3}, // sequence broken by a plain letter
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8Text::Length(c.Text), c.Length) << c.Text;
    }
}

TEST(Utf8Text, FitToLengthNeverSplitsACharacter) {
    EXPECT_EQ(Utf8Text::FitToLength("\xE2\x82\xAC\xE2\x82\xAC", 1), "\xE2\x82\xAC");
    EXPECT_EQ(Utf8Text::FitToLength("ab", 4), "ab  ");
    EXPECT_EQ(Utf8Text::FitToLength("abcdef", 0), "");
}

} // namespace
