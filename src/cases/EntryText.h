#pragma once

#include "cases/CaseTarget.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the case windows read and show what the tutor types: thresholds, seeds and difficulties.
namespace Cases {

// "NR" for no response, else the level: "60", "-10".
std::string ThresholdText(const Threshold& Shown);
// A level in whole dB or NR (in any case), blanks around it allowed; empty for any other text.
// Whether the level is one the builder can show is the builder's to say.
std::optional<Threshold> ReadThreshold(std::string_view Text);

// A seed is a whole number from 0 to 4294967295; empty for any other text.
std::optional<std::uint32_t> ReadSeed(std::string_view Text);
inline constexpr char SeedProblem[] = "The seed must be a whole number from 0 to 4294967295.";

// "Low", "Medium", "High": the entries of a difficulty list, by Difficulty's value.
std::vector<std::string> DifficultyEntries();

} // namespace Cases
