#pragma once

#include "session/StengerRecord.h"

#include <nlohmann/json.hpp>

#include <vector>

// The Stenger tests of a session in JSON: a list of objects with the frequency, the poorer ear,
// both thresholds, the outcome and the minimum interference level (null when not found).
// Reading checks every member and throws a FileFormatError on the first fault.
namespace StengerJson {

nlohmann::json ToJson(const std::vector<StengerRecord>& Tests);
std::vector<StengerRecord> FromJson(const nlohmann::json& Section);

} // namespace StengerJson
