#pragma once

#include <string>

// Numbers written so that they read back as exactly the value written, in as few digits as
// that allows: 0.2 for the 32-bit float nearest to 0.2, not 0.20000000298023224.
namespace ExactNumber {

// The shortest decimal text that reads back as Value.
std::string Text(float Value);

// A double that a cast to float turns back into Value, written by JSON in its shortest form.
double Widened(float Value);

} // namespace ExactNumber
