#include "database/AtomicFile.h"

#include "database/FileAccess.h"
#include "database/FileErrorNumbers.h"

#include <span>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace AtomicFile {

std::filesystem::path PartPath(const std::filesystem::path& Path) {
    std::filesystem::path part = Path;
    part += ".part-" + std::to_string(::getpid());
    return part;
}

void Write(const std::filesystem::path& Path, std::string_view Bytes) {
    FileAccess& files = InstalledFileAccess();
    const std::string target = Path.string();
    const std::string part = PartPath(Path).string();
    // A part left by an earlier write of this process that failed is written over.
    files.Delete(part);
    FileAccess::Handle file = FileAccess::NoHandle;
    std::int16_t error = files.CreateNew(part, 0, file);
    if (error == FileErrorNumbers::None) {
        error = files.Write(file, 0, std::as_bytes(std::span(Bytes.data(), Bytes.size())));
        if (error == FileErrorNumbers::None) {
            error = files.Flush(file);
        }
        const std::int16_t closed = files.Close(file);
        if (error == FileErrorNumbers::None) {
            error = closed;
        }
    }
    // The rename is on the disk, its directory flushed, when it returns.
    if (error == FileErrorNumbers::None) {
        error = files.Rename(part, target);
    }
    if (error != FileErrorNumbers::None) {
        files.Delete(part);
        throw std::runtime_error("The file " + target + " cannot be written: " +
                                 FileErrorNumbers::Describe(error) + ".");
    }
}

} // namespace AtomicFile
