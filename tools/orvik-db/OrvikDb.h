#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Runs orvik-db with Arguments (the program name first) and returns its exit code. The core's
// messages and every error go to Err; "-" as a JSON file reads In.
int RunOrvikDb(const std::vector<std::string>& Arguments, std::istream& In, std::ostream& Out,
               std::ostream& Err);
