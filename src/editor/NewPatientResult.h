#pragma once

#include <optional>
#include <string>

// The result text through which the new patient dialog hands its answer to the patient editor:
// "Cancel", or the password in upper case, one separator character of code 0 and the name.
namespace NewPatientResult {

inline constexpr const char* Cancel = "Cancel";
inline constexpr char Separator = '\0';

struct NewPatient {
    std::string Password; // empty when none was asked
    std::string Name;
};

// The result text of an answer.
std::string Compose(const std::string& Password, const std::string& Name);

// The answer a result text holds, split at its first separator. "Cancel" holds none, and neither
// does any other text without a separator, such as that of a dialog closed without its buttons:
// no new patient is made unless the dialog confirmed one.
std::optional<NewPatient> Parse(const std::string& ResultText);

} // namespace NewPatientResult
