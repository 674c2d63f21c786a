#pragma once

#include "session/SessionRecord.h"

#include <filesystem>
#include <string>

// Hand-ins into a folder a class shares, on a local disk or a network file system (NFS, SMB).
// A hand-in never replaces another trainee's file and appears whole or not at all: it is written
// beside its place under a name of its own, then linked into place with an exclusive create.
// Where the file system has no links, an exclusive rename places it; where it has neither, the
// file is created exclusively under its name and written there, the last resort, which a crash
// can leave partial.
namespace HandIn {

// "<trainee>-<patient>-<code>.orviksession", "unnamed" for a session without a trainee, with the
// characters file systems refuse (/ \ : * ? " < > | and control characters) written as "_".
std::string FileName(const SessionRecord& Session);

// Writes Session into Folder under FileName; where a file of that name is there already, or
// appears while writing, under "<name>-2.orviksession", "-3" and so on. Returns the path written.
// Throws std::runtime_error, with a message for the user, when nothing could be written; then no
// file of the hand-in is left behind.
std::filesystem::path Write(const std::filesystem::path& Folder, const SessionRecord& Session);

} // namespace HandIn
