#pragma once

#include <string>

// The patient editor's question when OK finds the shown patient changed from its record.
inline std::string ChangedRecordQuestion(const std::string& Name) {
    return "\"" + Name +
           "\" as shown differs from its record in the database file.\n\nOK makes the shown "
           "patient current for this run only; the record in the file stays as it was unless the "
           "changes are saved as a new patient.";
}
