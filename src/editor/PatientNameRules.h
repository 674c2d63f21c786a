#pragma once

#include <cstddef>
#include <string>

// What a database file can hold as a patient's name: 1 to 32 characters of the Windows-1252
// character set. Checked before a name is used, so that none is cut or changed without a word.
namespace PatientNameRules {

inline constexpr std::size_t LongestName = 32;

// How much of the room Name takes, as the user types: "12 of 32 characters".
std::string Count(const std::string& Name);

// Empty when Name, without leading and trailing blanks, is a name the file holds as it is;
// otherwise what is wrong with it, in words for the user.
std::string Problem(const std::string& Name);

} // namespace PatientNameRules
