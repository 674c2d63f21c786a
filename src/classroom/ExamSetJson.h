#pragma once

#include "classroom/ExamSet.h"

#include <filesystem>
#include <string>

// Exam set files (.orvikexam) are JSON:
//
//   {"format": "orvik-exam", "version": 1,
//    "title": "Week 3: conductive losses",
//    "code": "W3-CONDUCTIVE",                  the exam code: 1 to 16 letters, digits, - and _
//    "minutes": 45,                            optional: the time limit, 1 to 600
//    "hand_in": "hand-ins",                    optional: the hand-in folder, else the file's own
//    "patients": [
//      {"database": "class.dat", "name": "Smith, John", "check_number": 123, "asks": "air"},
//      {"case": {"format": "orvik-case", ...}, "asks": "masking"}]}
//
// Relative paths are relative to the exam set's file. "asks" is "air", "air-and-bone" or
// "masking".
namespace Classroom {

inline constexpr const char* ExamSetExtension = ".orvikexam";
inline constexpr int LongestTimeLimit = 600; // minutes

// Throws ExamSetError naming what is wrong, and where.
ExamSet ReadExamSet(const std::string& Text);
ExamSet ReadExamSetFile(const std::filesystem::path& Path);
// The file's text in its one layout, as ReadExamSet reads it back.
std::string WriteExamSet(const ExamSet& Written);

} // namespace Classroom
