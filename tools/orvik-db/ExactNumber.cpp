#include "ExactNumber.h"

#include <array>
#include <charconv>

namespace ExactNumber {

std::string Text(float Value) {
    std::array<char, 64> text{};
    const std::to_chars_result written =
        std::to_chars(text.data(), text.data() + text.size(), Value);
    return std::string(text.data(), written.ptr);
}

double Widened(float Value) {
    const std::string text = Text(Value);
    double shortest = 0;
    const std::from_chars_result read =
        std::from_chars(text.data(), text.data() + text.size(), shortest);
    // The shortest float text read as a double could, in principle, round to a neighbouring float;
    // the plain widening is exact then.
    if (read.ec != std::errc{} || static_cast<float>(shortest) != Value) {
        return static_cast<double>(Value);
    }
    return shortest;
}

} // namespace ExactNumber
