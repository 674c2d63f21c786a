#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The code a tutor gives an exam. It seeds the patient's random source, so that everyone who
// sits the exam with the same code meets the same answers; it is also part of the name of the
// file handed in, hence the plain characters.
namespace ExamCode {

inline constexpr std::size_t LongestCode = 16;

// From 1 to 16 letters, digits, '-' or '_'.
bool Valid(std::string_view Code);
// Empty for a valid code; otherwise what is wrong with it, in words for the user.
std::string Problem(std::string_view Code);

// The seed of the patient's random source for an exam with Code: the same for the same code on
// every machine and in every run.
std::uint32_t Seed(std::string_view Code);

} // namespace ExamCode
