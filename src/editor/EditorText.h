#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the patient editor and the new patient dialog treat the texts typed into them.
namespace EditorText {

// A password needs at least this many characters.
inline constexpr std::size_t MinimumPasswordLength = 5;

// Text without the blanks at its start.
std::string WithoutLeadingBlanks(std::string_view Text);

// Text without the blanks at its start and end.
std::string Trimmed(std::string_view Text);

// Text with every letter in upper case as the Windows-1252 code page pairs its letters, so that
// a password gives the check number it has always given; other characters stay as they are.
std::string UpperCase(const std::string& Text);

} // namespace EditorText
