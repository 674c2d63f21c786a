#pragma once

#include "analysis/Expected.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The words files and tables use for ears (EarName) and transducers.
namespace AudiogramNames {

std::string_view Transducer(Expected::Transducer Transducer); // "earphone", "insert", "bone"

// The ear or transducer a word names; empty for any other word.
std::optional<::Ear> EarNamed(std::string_view Word);
std::optional<Expected::Transducer> TransducerNamed(std::string_view Word);

} // namespace AudiogramNames
