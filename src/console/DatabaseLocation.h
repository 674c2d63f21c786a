#pragma once

#include <optional>
#include <string>

// Where the console keeps its patient database unless the user chooses another file.
namespace DatabaseLocation {

inline const std::string DefaultFileName = "OrvikData.dat";
inline const std::string FileExtension = "dat";

// Directory with the platform's separator at its end (none is added to an empty text).
std::string WithSeparator(const std::string& Directory);

// The per-user data directory of the program, ending with a separator: $XDG_DATA_HOME/orvik when
// XDG_DATA_HOME holds an absolute path, else $HOME/.local/share/orvik; empty when neither
// variable helps.
std::string UserDataDirectory(const std::optional<std::string>& XdgDataHome,
                              const std::optional<std::string>& Home);

// The directory of the default database, ending with a separator: the program's directory when
// it already holds the default database or is writable, so that a portable copy keeps its data
// beside it; otherwise the per-user data directory, created here, so that an installed program
// works for every user. Without a per-user directory the program's directory stays the choice.
std::string DefaultDirectory(const std::string& ProgramDirectory,
                             const std::string& UserDataDirectory);

} // namespace DatabaseLocation
