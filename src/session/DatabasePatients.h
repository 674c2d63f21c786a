#pragma once

#include "patient/Patient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The patients of a database file as an exam or a review needs them: listed to choose from,
// and found again by name and check number, the two things a session file keeps of a patient.
namespace DatabasePatients {

struct Entry {
    std::int16_t Number = 0; // in the file, from 1
    std::string Name;        // without its padding
    bool Protected = false;
};

// The live patients of the file, in its order; deleted ones are left out. Empty when the file
// cannot be read.
std::vector<Entry> List(const std::string& DatabasePath);

// The patient at Number, or nothing when it cannot be read.
std::optional<Patient> Read(const std::string& DatabasePath, std::int16_t Number);

// The first live patient with this name and check number, if any.
std::optional<Patient> Find(const std::string& DatabasePath, const std::string& Name,
                            std::int32_t CheckNumber);

} // namespace DatabasePatients
