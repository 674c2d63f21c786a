#pragma once

// Common procedures shared by the whole system.
namespace modCommon {

// Base-10 and base-2 logarithms: the natural logarithm divided by ln 10 or ln 2, computed in
// double precision and returned as a 32-bit float. Zero gives minus infinity; a negative or NaN
// argument throws std::domain_error.
float Log10(float X);
float Log2(float X);

} // namespace modCommon
