#pragma once

#include "session/SessionRecord.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// A session file's text: {"format": "orvik-session", "version": 1, "program": "0.1.0",
// "mode": "practice" or "exam", "exam_code": null or text, "seed": n,
// "patient": {"name", "check_number"}, "log": [...], "audiogram": {"points": [...]},
// "stenger": [...] (absent in older files)}.
// Reading refuses a damaged, truncated or newer file whole with a FileFormatError.
namespace SessionJson {

// The version of the files this program writes; it reads this one and older ones.
inline constexpr int FormatVersion = 1;

std::string Write(const SessionRecord& Session);
SessionRecord Read(std::string_view Text);
// The session of a document already parsed, refused as Read refuses it.
SessionRecord FromJson(const nlohmann::json& Document);

} // namespace SessionJson
