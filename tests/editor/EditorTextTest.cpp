/*
 * Checks the editor's text helpers against tables of cases: upper-casing changes only letters that
 * have an upper-case form in the code page, and trimming removes spaces only.
 */
#include "editor/EditorText.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorTextTest, UpperCaseFollowsTheLettersOfTheCodePage) {
    const std::pair<const char*, const char*> cases[] = {
        {"hello", "HELLO"},
        {"MiXeD 123!", "MIXED 123!"},
        {"\u00e9t\u00e9 \u00e0 \u00fe", "\u00c9T\u00c9 \u00c0 \u00de"}, // é à þ
        {"\u0161\u0153\u017e\u00ff", "\u0160\u0152\u017d\u0178"},       // š œ ž ÿ
        {"stra\u00dfe \u00f7 \u00b5", "STRA\u00dfE \u00f7 \u00b5"},     // ß ÷ µ have none
        {"\u65e5\u672c ?", "\u65e5\u672c ?"},                           // not in the code page
        {"", ""},
    };
    for (const auto& [text, upper] : cases) {
        // The input is streamed after the check so that a failure names the case that caused it.
        EXPECT_EQ(EditorText::UpperCase(text), upper) << text;
    }
}

// A tab is not a blank, so the fourth case keeps its leading tab in both results.
TEST(EditorTextTest, OnlyBlanksAreTrimmed) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // text, without leading blanks, trimmed
        {"  Anna  ", "Anna  ", "Anna"},
        {"   ", "", ""},
        {"", "", ""},
        {"\tAnna B ", "\tAnna B ", "\tAnna B"},
    };
    for (const auto& [text, withoutLeading, trimmed] : cases) {
        EXPECT_EQ(EditorText::WithoutLeadingBlanks(text), withoutLeading) << text;
        EXPECT_EQ(EditorText::Trimmed(text), trimmed) << text;
    }
}

} // namespace
