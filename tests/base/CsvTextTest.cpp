/*
 * Checks that CsvText::Rows reads CRLF, LF and lone CR line ends, quoted fields holding commas,
 * line breaks and doubled quotes, and empty fields and rows. Field must quote whatever Rows would
 * otherwise split, so written rows read back unchanged. Malformed quoting throws Malformed with
 * the row number counted from 1.
 */
#include "base/CsvText.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvText, RowsAreSplitAsSpreadsheetsWriteThem) {
    const std::pair<std::string, Rows> tables[] = {
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a\rb\r", {{"a"}, {"b"}}},
        {"\xEF\xBB\xBFname,x\n", {{"name", "x"}}},
        {"\"one, two\",\"line\nbreak\",\"say \"\"hi\"\"\"\n",
         {{"one, two", "line\nbreak", "say \"hi\""}}},
        {"a,,\n\n\"\",b\n", {{"a", "", ""}, {""}, {"", "b"}}},
        {"", {}},
    };
    for (const auto& [text, rows] : tables) {
        EXPECT_EQ(CsvText::Rows(text), rows) << text;
    }
}

TEST(CsvText, WhatItWritesItReadsBack) {
    const std::vector<std::string> fields{"plain", "a, b", "\"quoted\"", "two\r\nlines", ""};
    std::string row;
    for (const std::string& field : fields) {
        // The empty last field still leaves a trailing comma, so the row reads back with five
        // fields.
        row += row.empty() ? "" : ",";
        row += CsvText::Field(field);
    }
    // The CRLF inside "two\r\nlines" must come back as part of the field, which holds only if
    // Field quoted it.
    EXPECT_EQ(CsvText::Rows(row + "\r\n"), Rows{fields});
}

TEST(CsvText, AMalformedRowIsNamed) {
    const std::pair<std::string, std::string> faults[] = {
        {"a\nb\n\"open,c\n", "row 3: a quoted field is never closed"},
        {"a\n\"x\"y,b\n", "row 2: a quoted field is followed by text before its comma"},
    };
    for (const auto& [text, why] : faults) {
        try {
            CsvText::Rows(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const CsvText::Malformed& malformed) {
            EXPECT_EQ(malformed.what(), why);
        }
    }
}

} // namespace
