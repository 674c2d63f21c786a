#pragma once

#include "Commands.h"

#include <optional>
#include <string>

// The whole text of an input file, or of the standard input for "-"; nothing, with the reason
// told on the error stream, when the file cannot be read.
std::optional<std::string> ReadInput(const ToolContext& Context, const std::string& Path);
