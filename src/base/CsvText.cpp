/*
 * Splits CSV text into rows and quotes single fields for writing. Rows strips a leading byte order
 * mark and hands the rest to RowReader, which moves one position, m_Next, forward through the
 * text. Each row reads fields until a line break or the end, choosing a quoted or plain reading by
 * the field's first character.
 */
#include "base/CsvText.h"

namespace CsvText {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsLineBreak(char C) {
    return C == '\n' || C == '\r';
}

// Reads rows field by field; Next is the first character not read yet.
class RowReader {
public:
    explicit RowReader(std::string_view Text) : m_Text(Text) {}

    std::vector<std::vector<std::string>> All() {
        std::vector<std::vector<std::string>> rows;
        while (m_Next < m_Text.size()) {
            // rows.size() + 1 is the row being read, counted from 1, as Malformed reports it.
            rows.push_back(ReadRow(rows.size() + 1));
        }
        return rows;
    }

private:
    std::vector<std::string> ReadRow(std::size_t Row) {
        std::vector<std::string> fields;
        while (true) {
            fields.push_back(AtQuote() ? QuotedField(Row) : PlainField());
            // Text ending right after a comma gives an empty last field; for example a, reads as
            // the two fields a and an empty one.
            if (m_Next == m_Text.size()) {
                return fields;
            }
            if (IsLineBreak(m_Text[m_Next])) {
                SkipLineBreak();
                return fields;
            }
            ++m_Next; // the comma
        }
    }

    bool AtQuote() const { return m_Next < m_Text.size() && m_Text[m_Next] == '"'; }

    std::string PlainField() {
        const std::size_t start = m_Next;
        while (m_Next < m_Text.size() && m_Text[m_Next] != ',' && !IsLineBreak(m_Text[m_Next])) {
            ++m_Next;
        }
        return std::string(m_Text.substr(start, m_Next - start));
    }

    std::string QuotedField(std::size_t Row) {
        std::string field;
        ++m_Next; // the opening quote
        while (true) {
            const std::size_t quote = m_Text.find('"', m_Next);
            if (quote == std::string_view::npos) {
                throw Malformed(Row, "a quoted field is never closed");
            }
            field += m_Text.substr(m_Next, quote - m_Next);
            m_Next = quote + 1;
            // A quote directly followed by another quote is an escaped quote and the field goes
            // on; for example "a""b" reads as a"b.
            if (!AtQuote()) {
                break;
            }
            field += '"'; // a doubled quote
            ++m_Next;
        }
        if (m_Next < m_Text.size() && m_Text[m_Next] != ',' && !IsLineBreak(m_Text[m_Next])) {
            throw Malformed(Row, "a quoted field is followed by text before its comma");
        }
        return field;
    }

    void SkipLineBreak() {
        const bool carriageReturn = m_Text[m_Next] == '\r';
        ++m_Next;
        // CRLF counts as one break, so it does not produce an extra blank row.
        if (carriageReturn && m_Next < m_Text.size() && m_Text[m_Next] == '\n') {
            ++m_Next;
        }
    }

    std::string_view m_Text;
    std::size_t m_Next = 0;
};

} // namespace

std::string Field(const std::string& Text) {
    // Fields with no comma, quote, CR or LF are returned unchanged; for example a"b becomes
    // "a""b".
    if (Text.find_first_of(",\"\r\n") == std::string::npos) {
        return Text;
    }
    std::string quoted = "\"";
    for (const char c : Text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

std::vector<std::vector<std::string>> Rows(std::string_view Text) {
    if (Text.starts_with(ByteOrderMark)) {
        Text.remove_prefix(ByteOrderMark.size());
    }
    return RowReader(Text).All();
}

} // namespace CsvText
