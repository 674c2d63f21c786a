#include "base/Windows1252.h"

#include <gtest/gtest.h>

namespace {

struct Conversion {
    const char* Utf8;
    const char* Bytes;
};

// One row per kind of character: plain ASCII, Latin-1, the code page's own 80-9F characters, the
// control characters standing for its undefined bytes, and characters it lacks.
const Conversion Conversions[] = {
    {"Plain text 123", "Plain text 123"},
    {"\xC3\xA9\xC3\xBC\xC3\x9F\xC3\xBF", "\xE9\xFC\xDF\xFF"},             // é ü ß ÿ
    {"\xC2\xA0\xC2\xA9", "\xA0\xA9"},                                     // no-break space, ©
    {"\xE2\x82\xAC", "\x80"},                                             // €
    {"\xE2\x80\x9C\xE2\x80\x9D", "\x93\x94"},                             // curly quotes
    {"\xC5\xA0\xC5\xB8\xC6\x92\xE2\x84\xA2", "\x8A\x9F\x83\x99"},         // Š Ÿ ƒ ™
    {"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "\x81\x8D\x8F\x90\x9D"}, // undefined bytes
    {"\xC2\x80", "?"},                                                    // a control it lacks
    {"\xE4\xB8\xAD\xF0\x9F\x98\x80", "??"},                               // CJK, emoji
    {"\xC4\x80", "?"},                                                    // Ā
};

TEST(Windows1252, ConvertsEachKindOfCharacterBothWays) {
    for (const Conversion& conversion : Conversions) {
        EXPECT_EQ(Windows1252::FromUtf8(conversion.Utf8), conversion.Bytes) << conversion.Utf8;
        if (std::string(conversion.Bytes).find('?') == std::string::npos) {
            EXPECT_EQ(Windows1252::ToUtf8(conversion.Bytes), conversion.Utf8) << conversion.Utf8;
        }
    }
}

TEST(Windows1252, EveryByteComesBackUnchanged) {
    std::string bytes;
    for (int code = 0; code < 256; ++code) {
        bytes += static_cast<char>(code);
    }
    EXPECT_EQ(Windows1252::FromUtf8(Windows1252::ToUtf8(bytes)), bytes);
}

TEST(Windows1252, MalformedUtf8BecomesOneReplacementPerCharacter) {
    const Conversion malformed[] = {
        {"a\xFF"
         "b",
         "a?b"},               // a byte that starts nothing
        {"\xC3", "?"},         // a sequence cut short at the end
        {"\xC3(", "?("},       // a lead byte without its continuation
        {"\xE0\x81\x81", "?"}, // an over-long form of "A"
        {"\x80\x80", "??"},    // stray continuation bytes
    };
    for (const Conversion& conversion : malformed) {
        EXPECT_EQ(Windows1252::FromUtf8(conversion.Utf8), conversion.Bytes);
    }
}

} // namespace
