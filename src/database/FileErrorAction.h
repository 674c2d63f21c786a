#pragma once

#include <cstdint>

// The "Disk Error" question a database operation puts to the user when a step fails.
namespace FileErrors {

// Action codes of FileErrorAction: what the calling database operation does with a failed step.
inline constexpr std::int16_t FileActionRetry = 0;  // execute the failed step again
inline constexpr std::int16_t FileActionSkip = 1;   // abandon the step, go on with the next one
inline constexpr std::int16_t FileActionGiveUp = 2; // stop and report failure
inline constexpr std::int16_t FileActionPassOn = 3; // pass the error on to the caller

// Puts a file error to the user as a "Disk Error" question and returns the action code; an error
// number it does not know gives FileActionPassOn without a question.
std::int16_t FileErrorAction(std::int16_t ErrorNumber);

} // namespace FileErrors
