#pragma once

#include "base/FileError.h"

#include <string>

// A database file built beside the file it is to become, under a name of its own, flushed to the
// disk and then put in that file's place in one step: an error or a crash on the way leaves the
// old file (or no file) there, never a part of the new one. Its steps run inside a database
// operation and fail as file steps do.
class NewDatabaseFile {
public:
    // Creates the file beside Target as an empty database, with the permissions of the file at
    // Target where there is one. A read-only file at Target is refused before anything is made:
    // it is not to be replaced.
    explicit NewDatabaseFile(std::string Target);
    // Removes the file unless it was put in place.
    ~NewDatabaseFile();
    NewDatabaseFile(const NewDatabaseFile&) = delete;
    NewDatabaseFile& operator=(const NewDatabaseFile&) = delete;

    // Where the file is built: patients may be added to it here.
    const std::string& Path() const { return m_Path; }
    const std::string& Target() const { return m_Target; }

    // Runs Work, which adds to the file; a file error it passes on about the file is reported as
    // one about Target, the file the user knows.
    template <typename Work> decltype(auto) Building(Work&& Adding) const {
        try {
            return Adding();
        } catch (const FileError& error) {
            if (error.Path() != m_Path) {
                throw;
            }
            throw FileError(error.ErrorNumber(), error.Description(), m_Target);
        }
    }

    // Puts the file in the place of Target, replacing the file there once the operations that
    // other programs have started on it are over.
    void Replace();
    // Puts the file at Target unless something is there by now; false, and nothing changed, then.
    bool PlaceIfAbsent();

private:
    std::string m_Target;
    std::string m_Path;
    bool m_Placed = false;
};
