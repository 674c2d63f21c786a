/*
 * Checks a patient's name, trimmed, against what the database file can hold: not empty, at most
 * LongestName characters, each with a Windows-1252 form; and gives the length while the user
 * types.
 */
#include "editor/PatientNameRules.h"

#include "base/Windows1252.h"
#include "editor/EditorText.h"
#include "base/Utf8Text.h"

namespace PatientNameRules {

std::string Count(const std::string& Name) {
    return std::to_string(Utf8Text::Length(EditorText::Trimmed(Name))) + " of " +
           std::to_string(LongestName) + " characters";
}

std::string Problem(const std::string& Name) {
    const std::string name = EditorText::Trimmed(Name);
    if (name.empty()) {
        return "Enter a name for the patient.";
    }
    // Counts characters, not bytes: a name of 32 accented letters takes 64 bytes of UTF-8 and
    // still passes.
    const std::size_t length = Utf8Text::Length(name);
    if (length > LongestName) {
        return "The name has " + std::to_string(length) + " characters; a patient's name holds at "
               "most " + std::to_string(LongestName) + ".";
    }
    std::string foreign;
    for (std::size_t at = 0; at < name.size();) {
        const std::string character = name.substr(at, Utf8Text::CharacterSize(name, at));
        // A character that converts to "?" has no Windows-1252 form, unless it is "?" itself; each
        // such character is listed once, separated by spaces.
        if (character != "?" && Windows1252::FromUtf8(character) == "?" &&
            foreign.find(character) == std::string::npos) {
            foreign += (foreign.empty() ? "" : " ") + character;
        }
        at += character.size();
    }
    if (!foreign.empty()) {
        return "The patient file cannot hold these characters of the name: " + foreign +
               ". Use the letters of Western European languages.";
    }
    return {};
}

} // namespace PatientNameRules
