#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

// Checked 16-bit level arithmetic. Levels are whole decibels in signed 16-bit integers; a result
// outside that range is an overflow error, never a wrapped value.
namespace Int16Arithmetic {

// The rounding shortcuts below need every double operation rounded to double, not held wider.
static_assert(FLT_EVAL_METHOD == 0);

inline std::int16_t CheckedInt16(double Value) {
    // The comparison is false for NaN, which is therefore an overflow too.
    if (!(Value >= std::numeric_limits<std::int16_t>::min() &&
          Value <= std::numeric_limits<std::int16_t>::max())) {
        throw std::overflow_error("16-bit level overflow");
    }
    return static_cast<std::int16_t>(Value);
}

// A sum or difference of levels, worked out in int, as a 16-bit level or an overflow error.
inline std::int16_t CheckedInt16(int Value) {
    if (Value < std::numeric_limits<std::int16_t>::min() ||
        Value > std::numeric_limits<std::int16_t>::max()) {
        throw std::overflow_error("16-bit level overflow");
    }
    return static_cast<std::int16_t>(Value);
}

inline std::int16_t Add(std::int16_t A, std::int16_t B) {
    std::int16_t sum;
    if (__builtin_add_overflow(A, B, &sum)) {
        throw std::overflow_error("16-bit level overflow");
    }
    return sum;
}

inline std::int16_t Subtract(std::int16_t A, std::int16_t B) {
    std::int16_t difference;
    if (__builtin_sub_overflow(A, B, &difference)) {
        throw std::overflow_error("16-bit level overflow");
    }
    return difference;
}

// RoundHalfEven of a value known to lie within the 16-bit range. Adding 1.5 x 2^52 leaves no
// fraction bits, so the addition itself rounds half to even, the subtraction is exact, and no
// library call is made.
inline std::int16_t RoundHalfEvenInRange(double Value) {
    constexpr double Shift = 0x1.8p52;
    return static_cast<std::int16_t>((Value + Shift) - Shift);
}

// The same for a float within the 16-bit range: adding 1.5 x 2^23 rounds it alike in float
// precision, without widening it first.
inline std::int16_t RoundHalfEvenInRange(float Value) {
    constexpr float Shift = 0x1.8p23f;
    return static_cast<std::int16_t>((Value + Shift) - Shift);
}

// Nearest integer, an exact half going to the even neighbour (the default rounding mode).
inline std::int16_t RoundHalfEven(double Value) {
    if (Value >= std::numeric_limits<std::int16_t>::min() &&
        Value <= std::numeric_limits<std::int16_t>::max()) {
        return RoundHalfEvenInRange(Value);
    }
    return CheckedInt16(std::nearbyint(Value));
}

// Rounded towards minus infinity.
inline std::int16_t Floor(double Value) {
    return CheckedInt16(std::floor(Value));
}

// Holds a double-precision value as a 32-bit float; a value beyond the float range cannot be held
// and overflows like a level would.
inline float HoldAsSingle(double Value) {
    if (std::fabs(Value) > std::numeric_limits<float>::max() && std::isfinite(Value)) {
        throw std::overflow_error("value beyond the 32-bit float range");
    }
    return static_cast<float>(Value);
}

} // namespace Int16Arithmetic
