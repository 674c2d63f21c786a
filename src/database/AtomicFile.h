#pragma once

#include <filesystem>
#include <string_view>

// The one way the program writes a file that is not a patient database (sessions, logs, exports,
// the recovery file): the bytes go into a file of their own beside the target, reach the disk,
// and then take the target's place in one rename. A failure or a crash at any point leaves the
// old file whole, or no file, never a part of the new one.
namespace AtomicFile {

// Throws std::runtime_error, with a message for the user that names Path, when it cannot be
// written; the file at Path is then as it was.
void Write(const std::filesystem::path& Path, std::string_view Bytes);

// The name a write gives its file beside Path while it runs: Path's name, ".part-" and the
// writing process's number.
std::filesystem::path PartPath(const std::filesystem::path& Path);

} // namespace AtomicFile
