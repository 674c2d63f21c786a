/*
 * Formats values for column output: padding measured in UTF-8 characters, yes/no and difficulty
 * names, and a text's first line.
 */
#include "TextColumns.h"

#include "base/Utf8Text.h"

#include <array>

namespace TextColumns {

std::string Padded(const std::string& Text, std::size_t Width) {
    const std::size_t length = Utf8Text::Length(Text);
    // Text already at or beyond Width comes back whole, never cut; e.g. "né" at Width 4 gains two
    // blanks.
    return length >= Width ? Text : Text + std::string(Width - length, ' ');
}

std::string RightAligned(const std::string& Text, std::size_t Width) {
    const std::size_t length = Utf8Text::Length(Text);
    return length >= Width ? Text : std::string(Width - length, ' ') + Text;
}

std::string YesNo(bool Value) {
    return Value ? "yes" : "no";
}

std::string DifficultyName(std::int16_t Level) {
    constexpr std::array<const char*, 3> Names{"Low", "Medium", "High"};
    if (Level < 0 || Level >= static_cast<std::int16_t>(Names.size())) {
        return std::to_string(Level);
    }
    return Names[static_cast<std::size_t>(Level)];
}

std::string FirstLine(const std::string& Text) {
    // With no break, find_first_of gives npos and the whole text is kept; a lone \r also ends the
    // line.
    return Text.substr(0, Text.find_first_of("\r\n"));
}

} // namespace TextColumns
