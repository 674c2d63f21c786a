#include "base/NumberText.h"

#include "base/Int16Arithmetic.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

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

// The power of ten of a scanned decimal number's leading digit, plus one: positive for numbers
// of at least 1. Only its sign matters, so the sum saturates instead of overflowing.
long OrderOfMagnitude(std::string_view Number) {
    const std::size_t exponentMark = Number.find_first_of("Ee");
    const std::string_view mantissa = Number.substr(0, exponentMark);
    long exponent = 0;
    if (exponentMark != std::string_view::npos) {
        std::string_view digits = Number.substr(exponentMark + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        digits.remove_prefix(!digits.empty() && (digits[0] == '-' || digits[0] == '+') ? 1 : 0);
        for (const char c : digits) {
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000L);
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t leading = mantissa.find_first_not_of("0.");
    if (leading == std::string_view::npos) {
        return 0; // all zeros
    }
    const long position = leading < point ? static_cast<long>(point - leading)
                                          : -static_cast<long>(leading - point - 1);
    return position + exponent;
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
    // from_chars reads the period as decimal point whatever the locale; it takes no plus sign.
    const bool negative = text[0] == '-';
    const std::size_t start = text[0] == '+' || negative ? 1 : 0;
    double value = 0;
    const char* first = text.data() + start;
    const auto [end, error] = std::from_chars(first, text.data() + length, value);
    if (error == std::errc::result_out_of_range) {
        // Beyond the double range the number reads as an infinity, below it as zero.
        value = OrderOfMagnitude(std::string_view(first, end)) > 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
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
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::fixed, 2);
    const std::string text(buffer, result.ptr);
    // A small negative value rounds to zero and is shown without a sign.
    return text == "-0.00" ? "0.00" : text;
}

} // namespace NumberText
