#pragma once

#include "session/ProgramIdentity.h"
#include "session/SessionRecord.h"

#include <filesystem>
#include <string>
#include <vector>

// The running session kept on the disk while it holds work that is not saved, so that a crash or
// a power cut loses nothing: one recovery file per running program in the program's data
// directory, replaced whole each time it is kept, removed once the work is saved or given up.
// The file of a program that ended without removing it is left over, to be offered back at the
// next start. A recovery file is JSON: {"format": "orvik-recovery", "version": 1, "program":
// {"boot", "process", "started"}, "database": path, "session": a session file's document}.
class SessionRecovery {
public:
    // What a recovery file holds.
    struct Recovered {
        std::filesystem::path Path;
        std::filesystem::file_time_type Written; // when it was kept last
        ProgramIdentity Program;                 // the program that kept it
        std::string DatabasePath; // the database the session's patient came from
        SessionRecord Session;
    };

    // The recovery file of this program in Directory.
    explicit SessionRecovery(std::filesystem::path Directory);

    const std::filesystem::path& Path() const { return m_Path; }
    // Writes Session in place of what was kept before. Throws std::runtime_error with a message
    // for the user when it cannot.
    void Keep(const std::string& DatabasePath, const SessionRecord& Session);
    // Removes this program's file, if any.
    void Forget() const;

    // The recovery files in Directory left by programs that are no longer running, newest
    // first; a file that cannot be read stays where it is and is not listed.
    static std::vector<Recovered> LeftOver(const std::filesystem::path& Directory);
    // Throws FileFormatError when the file cannot be read or is not a recovery file.
    static Recovered Read(const std::filesystem::path& Path);
    // Removes a recovery file and what a write cut short left beside it.
    static void Remove(const std::filesystem::path& Path);

private:
    std::filesystem::path m_Path;
    ProgramIdentity m_Program;
};
