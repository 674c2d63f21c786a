#pragma once

#include "cases/CaseTarget.h"
#include "cases/Profiles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A case's values checked one by one, the same whichever kind of file holds them. Each returns
// the value or throws CaseFileError as "Where: what is wrong", Where naming the place in the file.
namespace Cases::CaseValues {

// A threshold of no response.
inline constexpr std::string_view NoResponseText = "NR";

// A whole number as the file holds it; empty where the value is not a whole number.
using WholeNumber = std::optional<long long>;

// The patient's name, as the patient file can hold it.
std::string Name(const std::string& Text, const std::string& Where);
Profile ProfileOf(const std::string& Id, const std::string& Where);
Difficulty DifficultyOf(const std::string& Name, const std::string& Where);
std::uint32_t Seed(WholeNumber Value, const std::string& Where);
// A threshold given as a level in dB HL.
Threshold Level(WholeNumber Value, const std::string& Where);
// How many dB of an ear's thresholds are feigned.
std::int16_t NonOrganic(WholeNumber Value, const std::string& Where);

} // namespace Cases::CaseValues
