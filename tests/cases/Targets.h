#pragma once

#include "cases/CaseBuilder.h"
#include "cases/CaseTarget.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

// Short ways to write a target audiogram in a test.
namespace TestTargets {

// An air threshold, or no response (NR).
inline constexpr std::int16_t NR = -1000;

using Levels = std::initializer_list<std::int16_t>; // eight values, 250 to 8000 Hz

// One ear with air thresholds Air and bone thresholds Bone (empty list: bone as air; -1 at a
// frequency: bone as air there; NR: no response).
Cases::EarTarget Hearing(Levels Air, Levels Bone = {}, std::int16_t NonOrganic = 0);

Cases::Target Both(const Cases::EarTarget& Left, const Cases::EarTarget& Right,
                   Cases::Difficulty Responses = Cases::Difficulty::Medium);

// Every point where the built patient's ear threshold differs from the target, or its unmasked
// threshold from the one the builder promised; empty when there is none.
std::string Differences(const Cases::Target& Wanted, const Cases::Built& Result);

} // namespace TestTargets
