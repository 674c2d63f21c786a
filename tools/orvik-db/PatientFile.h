#pragma once

#include "MessageStream.h"
#include "patient/Patient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A database file seen through the core's public operations only, so that the tool reads a
// file exactly as the console and the editor do, with the same checks and messages.
namespace PatientFile {

// The number of patients of File, or nothing when it is missing, is not a patient database or its
// header cannot be read; the user has then been told why.
std::optional<std::int16_t> CountPatients(const std::string& File, const MessageStream& Messages);

enum class ReadResult { Live, Deleted, Failed };

// Reads patient Number of File into Target. A deleted patient reads as its name alone.
ReadResult ReadPatient(const std::string& File, std::int16_t Number, Patient& Target);

struct NumberedPatient {
    std::int16_t Number;
    Patient Value;
};

// Every live patient of File in order, or nothing once one cannot be read.
std::optional<std::vector<NumberedPatient>> LivePatients(const std::string& File,
                                                         const MessageStream& Messages);

// The name without the blanks that pad it to 32 characters.
std::string ShortName(const Patient& Source);

} // namespace PatientFile
