#pragma once

#include "audiogram/TraineeAudiogram.h"

#include <string>

// The audiogram as a table for spreadsheets: a header row, then one row per point with levels as
// whole numbers; the masking columns are empty for an unmasked point.
namespace AudiogramCsv {

std::string Write(const TraineeAudiogram& Audiogram);

} // namespace AudiogramCsv
