#pragma once

#include "analysis/Expected.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The words files and tables use for ears and transducers.
namespace AudiogramNames {

std::string_view Ear(std::int16_t Ear);                       // "left", "right"
std::string_view Transducer(Expected::Transducer Transducer); // "earphone", "insert", "bone"

// The ear or transducer a word names; empty for any other word.
std::optional<std::int16_t> EarNamed(std::string_view Word);
std::optional<Expected::Transducer> TransducerNamed(std::string_view Word);

} // namespace AudiogramNames
