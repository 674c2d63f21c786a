#pragma once

#include "cases/CaseFile.h"

#include <string>
#include <vector>

// A table of cases, one per row, as a tutor prepares a term's cases in a spreadsheet and saves
// them as CSV (comma-separated, UTF-8). The first row names the columns, in any order:
//
//   name, profile, difficulty, seed, history, teaches    as in a case file
//   left_air_250, ..., left_air_8000                     a level in dB HL, or NR for no response
//   left_bone_250, ..., left_bone_8000                   the same; an empty cell: bone as air
//   left_non_organic                                     dB feigned; an empty cell: none
//   right_air_250, ..., right_non_organic                the same for the right ear
//
// The eight frequencies are 250, 500, 1000, 2000, 3000, 4000, 6000 and 8000 Hz. The bone and
// non-organic columns may be left out, and a column without a name is left empty. Every other row
// is a case; empty rows are skipped, and a cell may hold commas and line breaks where it is
// quoted, as spreadsheets write it.
namespace Cases {

// Every column a table can have, in the order of the comment above.
std::vector<std::string> CaseCsvColumns();

// The cases of a table, in its order. A fault throws CaseFileError naming the row and the column
// as the spreadsheet shows them: "row 4, column M (left_air_4000): a threshold is ...".
std::vector<Case> ReadCasesCsv(const std::string& Text);

} // namespace Cases
