/*
 * Joins a password and a name at the separator, and splits them again at the first separator
 * found.
 */
#include "editor/NewPatientResult.h"

namespace NewPatientResult {

std::string Compose(const std::string& Password, const std::string& Name) {
    return Password + Separator + Name;
}

std::optional<NewPatient> Parse(const std::string& ResultText) {
    const std::size_t separator = ResultText.find(Separator);
    if (separator == std::string::npos) {
        return std::nullopt;
    }
    // Compose("PASSW", "Ann") parses back to Password "PASSW" and Name "Ann"; a separator inside
    // the name stays in Name.
    return NewPatient{ResultText.substr(0, separator), ResultText.substr(separator + 1)};
}

} // namespace NewPatientResult
