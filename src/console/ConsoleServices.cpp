/*
 * Supplies the default environment lookup, giving no value when a variable is unset, and builds
 * the two type-list entries the file dialogs offer.
 */
#include "console/ConsoleServices.h"

#include <cstdlib>

std::optional<std::string> ConsoleServices::EnvironmentVariable(const std::string& Name) {
    const char* value = std::getenv(Name.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

std::array<FileTypeChoice, 2> FileTypeChoices(const std::string& Extension) {
    return {{{Extension + " files (*." + Extension + ")", "*." + Extension},
             {"All Files (*.*)", "*.*"}}};
}
