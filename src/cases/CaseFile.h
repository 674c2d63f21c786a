#pragma once

#include "cases/CaseBuilder.h"
#include "cases/Profiles.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A case: a target audiogram with what a tutor tells about it. Case files are JSON, one readable
// file per case:
//
//   {"format": "orvik-case", "version": 1,
//    "name": "Mild presbycusis",            the patient's name, 1 to 32 characters
//    "profile": "presbycusis-mild",          one of Profiles' ids
//    "difficulty": "Low",                    "Low", "Medium" or "High"
//    "seed": 1,                              chooses the interaural attenuations
//    "history": "A 68-year-old ...",         the case history, shown in the patient's comments
//    "teaches": "...",                       what the case teaches
//    "left": {"air": [...], "bone": [...], "non_organic": 0},
//    "right": {...}}
//
// "air" and "bone" hold eight thresholds, 250 to 8000 Hz: a level in dB HL, or "NR" for no
// response. In "bone", null (or leaving "bone" out) means bone equals air there. "non_organic" is
// optional: how many dB of the shown thresholds are feigned.
namespace Cases {

struct Case {
    std::string Name;
    Profile Kind = Profile::NormalHearing;
    std::uint32_t Seed = 1;
    std::string History;
    std::string Teaches;
    Target Wanted;

    bool operator==(const Case&) const = default;
};

// A case file that cannot be read, with what is wrong in words for the tutor.
class CaseFileError : public std::runtime_error {
public:
    explicit CaseFileError(const std::string& Message) : std::runtime_error(Message) {}
};

// One case from its file's text.
Case ReadCase(const std::string& Text);
// One case, or an array of them, from a JSON text.
std::vector<Case> ReadCases(const std::string& Text);
// The file's text, as ReadCase reads it back.
std::string WriteCase(const Case& Written);

// The comments the case's patient carries: its history, its profile and what it teaches.
std::string CaseComments(const Case& Described);

// The case's patient, named and described, or the builder's refusals.
Built BuildCase(const Case& Described);

} // namespace Cases
