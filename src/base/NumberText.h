#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers held as text by the dials of the console and the boxes of the patient editor.
namespace NumberText {

// Reads a number the way the dials and boxes always have: blanks, tabs and line feeds anywhere
// are ignored, then the longest leading part that forms a number is read (optional sign, digits
// with at most one period as decimal point whatever the locale, optional exponent E with an
// optionally signed integer; &H and &O prefixes read hexadecimal and octal integers). A text
// without such a part reads as 0.
double Read(std::string_view Text);

// True when the whole text, blanks aside, is a number by the rules of Read: Read takes it at
// face value, with nothing left over and nothing read as 0 for want of digits.
bool IsNumber(std::string_view Text);

// Rounds to the nearest 16-bit integer, an exact half going to the even neighbour; a value
// outside the 16-bit range (or not a number) throws std::overflow_error.
std::int16_t ToInt16(double Value);

// Read followed by ToInt16.
std::int16_t ReadInt16(std::string_view Text);

// Pattern "#0": a plain integer without separators.
std::string FormatInteger(std::int32_t Value);

// Pattern "#0.00": at least one integer digit and exactly two decimals, point as separator.
std::string FormatTwoDecimals(double Value);

} // namespace NumberText
