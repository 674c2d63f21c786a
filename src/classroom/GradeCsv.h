#pragma once

#include "classroom/GradeRow.h"

#include <string>
#include <vector>

// The gradebook as CSV for a learning platform: a header row, then one row per hand-in,
// unreadable ones with their reason and no marks.
namespace GradeCsv {

std::string Text(const std::vector<GradeRow>& Rows);

// "2026-12-13 14:05", local time.
std::string DateText(std::int64_t Seconds);

} // namespace GradeCsv
