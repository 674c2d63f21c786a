#pragma once

#include <cstdint>
#include <string>

// Small pieces of the tool's text output.
namespace TextColumns {

// Text followed by blanks up to Width characters (UTF-8 characters, not bytes).
std::string Padded(const std::string& Text, std::size_t Width);

// Text preceded by blanks up to Width characters.
std::string RightAligned(const std::string& Text, std::size_t Width);

std::string YesNo(bool Value);

// "Low", "Medium", "High", or the number for a level outside them.
std::string DifficultyName(std::int16_t Level);

// The text up to its first line break.
std::string FirstLine(const std::string& Text);

} // namespace TextColumns
