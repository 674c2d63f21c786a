#pragma once

#include "session/SessionRecord.h"

#include <filesystem>

// Session files on disk. Saving goes through AtomicFile, so a failure leaves the old file as it
// was; opening reads the whole file and refuses it whole.
namespace SessionFile {

inline constexpr char Extension[] = "orviksession";

// Throws std::runtime_error, with a message for the user, when the file cannot be written.
void Save(const std::filesystem::path& Path, const SessionRecord& Session);
// Throws FileFormatError when the file cannot be read or is not a session this program reads.
SessionRecord Open(const std::filesystem::path& Path);

} // namespace SessionFile
