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

// Where the default database goes. Problem is empty when Directory is there to be written to,
// and otherwise says why the database cannot be made there.
struct DefaultLocation {
    std::string Directory; // ends with a separator
    std::string Problem;
};

// The default database's directory: the program's directory when it already holds the default
// database (a portable folder, or a file a tutor put there); otherwise the per-user data
// directory, created here, so that a program run from a build folder or installed for every user
// never writes beside itself. Without a per-user directory the program's directory stays the
// choice.
DefaultLocation DefaultDirectory(const std::string& ProgramDirectory,
                                 const std::string& UserDataDirectory);

} // namespace DatabaseLocation
