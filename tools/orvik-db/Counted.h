/*
 * Formats a count with the singular or plural noun.
 */
#pragma once

#include <cstddef>
#include <string>

// "1 patient", "3 patients".
inline std::string Patients(std::size_t Count) {
    return std::to_string(Count) + (Count == 1 ? " patient" : " patients");
}
