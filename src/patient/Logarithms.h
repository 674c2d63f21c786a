#pragma once

// The model's logarithms: the natural logarithm divided by ln 10 or ln 2, computed in double
// precision and returned as a 32-bit float. Zero throws std::overflow_error, a negative or NaN
// argument std::out_of_range: faults the event boundary reports and undoes.
namespace Logarithms {

float Log10(float X);
float Log2(float X);

} // namespace Logarithms
