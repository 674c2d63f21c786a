#pragma once

#include "session/LogEntry.h"

#include <nlohmann/json.hpp>

#include <vector>

// The session log in JSON: a list of entries, each an object with "time_ms" and "kind"
// ("presentation", "continuous_noise", "present_link", "patient" or "audiogram") and the members
// of its kind. Reading checks every member and throws a FileFormatError on the first fault.
namespace LogJson {

nlohmann::json ToJson(const std::vector<LogEntry>& Log);
// One entry of the list, for writers that write the entries one by one.
nlohmann::json EntryToJson(const LogEntry& Entry);
std::vector<LogEntry> FromJson(const nlohmann::json& Section);

} // namespace LogJson
