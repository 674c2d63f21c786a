#pragma once

#include <cstddef>
#include <string>

// Character-level helpers for UTF-8 text held in std::string. A byte that does not start a valid
// sequence counts as one character, so any byte string has a well-defined length.
namespace Utf8Text {

// Number of bytes of the character that starts at Offset.
std::size_t CharacterSize(const std::string& Text, std::size_t Offset);

// Number of characters in Text.
std::size_t Length(const std::string& Text);

// The first Count characters of Text, followed by blanks up to Count characters.
std::string FitToLength(const std::string& Text, std::size_t Count);

} // namespace Utf8Text
