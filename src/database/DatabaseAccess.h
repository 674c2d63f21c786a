#pragma once

// Whether the program may change a database file. The case library that ships with the program
// is read-only: it is the same for every trainee and is replaced by the next installation, so a
// patient of it is copied to a database of the user's own to be changed there.
enum class DatabaseAccess { Writable, ReadOnly };

// Why the commands that would write a read-only database are closed, in words for the user.
inline constexpr const char* ReadOnlyDatabaseReason =
    "The case library is read-only: copy the patient to a database of your own (Copy to\u2026) "
    "to change it.";
