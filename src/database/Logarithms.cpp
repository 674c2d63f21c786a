/*
 * Base-10 and base-2 logarithms of a float, computed in double as the natural log divided by the
 * base's natural log, then narrowed to float.
 */
#include "database/modCommon.h"

#include <cmath>
#include <stdexcept>

namespace modCommon {
namespace {

double NaturalLog(float X) {
    // The negated test also throws for NaN; zero passes and gives minus infinity.
    if (!(X >= 0.0f)) {
        throw std::domain_error("logarithm of a negative number");
    }
    return std::log(static_cast<double>(X));
}

} // namespace

float Log10(float X) { return static_cast<float>(NaturalLog(X) / std::log(10.0)); }

float Log2(float X) { return static_cast<float>(NaturalLog(X) / std::log(2.0)); }

} // namespace modCommon
