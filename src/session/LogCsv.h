#pragma once

#include "session/LogEntry.h"

#include <string>
#include <vector>

// The session log as a table for spreadsheets: a header row, then one row per entry in the order
// of the log. Presentations fill the channel columns; the other kinds say what they did in
// "detail". Levels and times are whole numbers.
namespace LogCsv {

std::string Write(const std::vector<LogEntry>& Log);

} // namespace LogCsv
