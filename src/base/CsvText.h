#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace CsvText {

// A text field as CSV writes it: quoted, with its quotes doubled, when it holds a separator, a
// quote or a line break; as it stands otherwise.
std::string Field(const std::string& Text);

// CSV text that cannot be split into rows, with the row (from 1) where it goes wrong.
class Malformed : public std::runtime_error {
public:
    Malformed(std::size_t Row, const std::string& Why)
        : std::runtime_error("row " + std::to_string(Row) + ": " + Why), m_Row(Row) {}
    std::size_t Row() const { return m_Row; }

private:
    std::size_t m_Row;
};

// The rows of CSV text as a spreadsheet writes it, each a list of its fields: fields separated by
// commas, rows by line breaks (CRLF, LF or CR); a quoted field may hold commas, line breaks and
// doubled quotes. A leading UTF-8 byte order mark is skipped, a last line break ends the last row
// and starts none; a blank line is a row of one empty field, so that row numbers stay those the
// spreadsheet shows.
std::vector<std::vector<std::string>> Rows(std::string_view Text);

} // namespace CsvText
