#include "database/NumberText.h"

#include "patient/Int16Arithmetic.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <locale.h>

namespace NumberText {
namespace {

std::string WithoutBlanks(std::string_view Text) {
    std::string kept;
    kept.reserve(Text.size());
    for (const char c : Text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            kept += c;
        }
    }
    return kept;
}

bool IsDigit(char C) { return std::isdigit(static_cast<unsigned char>(C)) != 0; }

// Digits of a radix-prefixed integer (&H..., &O...), read as far as they go.
double ReadRadixInteger(const std::string& Digits, int Radix) {
    double value = 0;
    for (const char c : Digits) {
        const int digit = std::isxdigit(static_cast<unsigned char>(c))
                              ? (IsDigit(c) ? c - '0' : std::toupper(c) - 'A' + 10)
                              : Radix;
        if (digit >= Radix) {
            break;
        }
        value = value * Radix + digit;
    }
    return value;
}

// Length of the longest leading part of Text that forms a decimal number, 0 if none.
std::size_t DecimalPrefixLength(const std::string& Text) {
    std::size_t i = 0;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    bool period = false;
    while (i < Text.size() && (IsDigit(Text[i]) || (Text[i] == '.' && !period))) {
        period = period || Text[i] == '.';
        digits += IsDigit(Text[i]) ? 1 : 0;
        ++i;
    }
    if (digits == 0) {
        return 0;
    }
    // An exponent counts only when at least one digit follows its optional sign.
    if (i < Text.size() && (Text[i] == 'E' || Text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < Text.size() && (Text[j] == '+' || Text[j] == '-')) {
            ++j;
        }
        if (j < Text.size() && IsDigit(Text[j])) {
            while (j < Text.size() && IsDigit(Text[j])) {
                ++j;
            }
            i = j;
        }
    }
    return i;
}

} // namespace

double Read(std::string_view Text) {
    const std::string text = WithoutBlanks(Text);
    if (text.size() >= 2 && text[0] == '&') {
        const char prefix = static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])));
        if (prefix == 'H') {
            return ReadRadixInteger(text.substr(2), 16);
        }
        if (prefix == 'O') {
            return ReadRadixInteger(text.substr(2), 8);
        }
    }
    const std::size_t length = DecimalPrefixLength(text);
    if (length == 0) {
        return 0;
    }
    // Always the "C" number format, whatever locale the application runs in: the decimal point
    // is a period. Beyond the double range the result is an infinity or zero.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(text.substr(0, length).c_str(), nullptr, cLocale);
}

bool IsNumber(std::string_view Text) {
    const std::string text = WithoutBlanks(Text);
    if (text.size() >= 2 && text[0] == '&') {
        const char prefix = static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])));
        const int radix = prefix == 'H' ? 16 : prefix == 'O' ? 8 : 0;
        const std::string digits = text.substr(2);
        return radix != 0 && !digits.empty() &&
               std::all_of(digits.begin(), digits.end(), [radix](char C) {
                   const bool hex = std::isxdigit(static_cast<unsigned char>(C)) != 0;
                   const int digit = IsDigit(C) ? C - '0' : std::toupper(C) - 'A' + 10;
                   return hex && digit < radix;
               });
    }
    return !text.empty() && DecimalPrefixLength(text) == text.size();
}

std::int16_t ToInt16(double Value) { return Int16Arithmetic::RoundHalfEven(Value); }

std::int16_t ReadInt16(std::string_view Text) { return ToInt16(Read(Text)); }

std::string FormatInteger(std::int32_t Value) { return std::to_string(Value); }

std::string FormatTwoDecimals(double Value) {
    // to_chars, unlike printf, ignores the locale: the decimal point is always a period.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value,
                                      std::chars_format::fixed, 2);
    const std::string text(buffer, result.ptr);
    // A small negative value rounds to zero and is shown without a sign.
    return text == "-0.00" ? "0.00" : text;
}

} // namespace NumberText
