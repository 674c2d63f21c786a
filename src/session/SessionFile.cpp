#include "session/SessionFile.h"

#include "audiogram/FileFormatError.h"
#include "session/SessionJson.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace SessionFile {

void Save(const std::filesystem::path& Path, const SessionRecord& Session) {
    const std::string text = SessionJson::Write(Session);
    std::filesystem::path aside = Path;
    aside += ".part";
    {
        std::ofstream file(aside, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.flush();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(aside, ignored);
            throw std::runtime_error("The session cannot be saved to " + Path.string() + ".");
        }
    }
    std::error_code error;
    std::filesystem::rename(aside, Path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        throw std::runtime_error("The session cannot be saved to " + Path.string() + ": " +
                                 error.message() + ".");
    }
}

SessionRecord Open(const std::filesystem::path& Path) {
    std::ifstream file(Path, std::ios::binary);
    if (!file) {
        throw FileFormatError("The file " + Path.string() + " cannot be opened.");
    }
    std::ostringstream text;
    text << file.rdbuf(); // in blocks: a long log reads in one go
    if (file.bad()) {
        throw FileFormatError("The file " + Path.string() + " cannot be read.");
    }
    return SessionJson::Read(text.view());
}

} // namespace SessionFile
