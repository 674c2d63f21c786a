#pragma once

// The exit codes of orvik-db, as its help text and manual page list them.
namespace ExitCodes {

inline constexpr int Success = 0;      // done; for verify: the file is sound
inline constexpr int Failed = 1;       // a file could not be read or written, or is damaged
inline constexpr int BadArguments = 2; // the command line is wrong; the usage is shown
inline constexpr int Refused = 3;      // input refused: bad JSON, a value out of range, a case
                                       // not built, a file without room, a wrong password, an
                                       // output file that exists already

} // namespace ExitCodes
