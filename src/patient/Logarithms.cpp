#include "patient/Logarithms.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Logarithms {
namespace {

// Both faults are ones the event boundary tells the user about and undoes, never ones that end
// the program: zero has no finite logarithm (a pole, reported like an overflow), and a negative
// number or NaN none at all (an argument out of the function's range).
double NaturalLog(float X) {
    if (X == 0.0f) {
        throw std::overflow_error("logarithm of zero");
    }
    if (!(X > 0.0f)) {
        throw std::out_of_range("logarithm of a negative number (" + std::to_string(X) + ")");
    }
    return std::log(static_cast<double>(X));
}

} // namespace

float Log10(float X) {
    return static_cast<float>(NaturalLog(X) / std::log(10.0));
}

float Log2(float X) {
    return static_cast<float>(NaturalLog(X) / std::log(2.0));
}

} // namespace Logarithms
