/*
 * Saves a session record as SessionJson text written whole through AtomicFile, and opens a session
 * file by reading every byte before SessionJson parses it.
 */
#include "session/SessionFile.h"

#include "audiogram/FileFormatError.h"
#include "database/AtomicFile.h"
#include "session/SessionJson.h"

#include <fstream>
#include <sstream>

namespace SessionFile {

void Save(const std::filesystem::path& Path, const SessionRecord& Session) {
    AtomicFile::Write(Path, SessionJson::Write(Session));
}

SessionRecord Open(const std::filesystem::path& Path) {
    std::ifstream file(Path, std::ios::binary);
    if (!file) {
        throw FileFormatError("The file " + Path.string() + " cannot be opened.");
    }
    std::ostringstream text;
    text << file.rdbuf(); // in blocks: a long log reads in one go
    // Only bad() counts as a failure here: reaching the end of the file is how a full read
    // finishes.
    if (file.bad()) {
        throw FileFormatError("The file " + Path.string() + " cannot be read.");
    }
    return SessionJson::Read(text.view());
}

} // namespace SessionFile
