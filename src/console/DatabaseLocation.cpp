/*
 * Works out where the default patient database lives. A per-user data directory is built from
 * XDG_DATA_HOME or HOME, and the program's directory is preferred when the default file already
 * sits there; otherwise the per-user directory is chosen, created and checked for write access.
 * Every filesystem call takes an error_code, so failures come back as text in Problem rather than
 * as exceptions.
 */
#include "console/DatabaseLocation.h"

#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace DatabaseLocation {
namespace {

constexpr char Separator = static_cast<char>(std::filesystem::path::preferred_separator);

bool IsWritableDirectory(const std::string& Directory) {
    std::error_code error;
    if (!std::filesystem::is_directory(Directory, error)) {
        return false;
    }
#if defined(_WIN32)
    constexpr int WriteAccess = 2;
    return _access(Directory.c_str(), WriteAccess) == 0;
#else
    return access(Directory.c_str(), W_OK) == 0;
#endif
}

bool IsAbsolute(const std::optional<std::string>& Directory) {
    return Directory && std::filesystem::path(*Directory).is_absolute();
}

} // namespace

std::string WithSeparator(const std::string& Directory) {
    // An empty text stays empty, so a missing directory never becomes a bare separator.
    if (Directory.empty() || Directory.back() == Separator) {
        return Directory;
    }
    return Directory + Separator;
}

std::string UserDataDirectory(const std::optional<std::string>& XdgDataHome,
                              const std::optional<std::string>& Home) {
    // A relative or empty XDG_DATA_HOME is to be ignored, as the base directory rules ask.
    if (IsAbsolute(XdgDataHome)) {
        // With '/' as separator, XDG_DATA_HOME=/data gives /data/orvik/, and HOME=/home/a gives
        // /home/a/.local/share/orvik/.
        return WithSeparator(WithSeparator(*XdgDataHome) + "orvik");
    }
    if (Home && !Home->empty()) {
        return WithSeparator(WithSeparator(*Home) + ".local" + Separator + "share" + Separator +
                             "orvik");
    }
    return {};
}

DefaultLocation DefaultDirectory(const std::string& ProgramDirectory,
                                 const std::string& UserDataDirectory) {
    const std::string programDirectory = WithSeparator(ProgramDirectory);
    std::error_code error;
    // A failed file check reads as absent, so an unreadable program directory falls through to the
    // per-user one.
    if (std::filesystem::is_regular_file(programDirectory + DefaultFileName, error) ||
        UserDataDirectory.empty()) {
        return {programDirectory, ""};
    }
    const std::string directory = WithSeparator(UserDataDirectory);
    if (std::filesystem::is_regular_file(directory + DefaultFileName, error)) {
        return {directory, ""};
    }
    // An already existing directory is not an error here, so every later start still reaches the
    // write check.
    std::filesystem::create_directories(directory, error);
    if (error || !IsWritableDirectory(directory)) {
        const std::string reason = error ? error.message() : "it cannot be written to";
        // Nothing is written anywhere else: the user chooses a file with Open or Save As.
        return {directory, "The patient database cannot be created in " + directory + " (" +
                               reason +
                               "). Use File, Open or File, Save As to choose another file."};
    }
    return {directory, ""};
}

} // namespace DatabaseLocation
