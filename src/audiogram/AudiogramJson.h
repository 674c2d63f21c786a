#pragma once

#include "audiogram/TraineeAudiogram.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// The audiogram in JSON, as a section of a session file and as a document of its own. Readers
// check everything and refuse a damaged or newer file whole with a FileFormatError.
namespace AudiogramJson {

// The version of the documents this program writes; it reads this one and older ones.
inline constexpr int FormatVersion = 1;

// The section: {"points": [{"ear", "transducer", "frequency", "level", "response",
// "masking": null or {"level", "transducer", "ear"}}, ...]}.
nlohmann::json ToJson(const TraineeAudiogram& Audiogram);
TraineeAudiogram FromJson(const nlohmann::json& Section);

// A document: {"format": "orvik-audiogram", "version": 1, "audiogram": section}.
std::string WriteDocument(const TraineeAudiogram& Audiogram);
TraineeAudiogram ReadDocument(std::string_view Text);

} // namespace AudiogramJson
