/*
 * Replaces a file's contents so that the name points at either the old or the whole new bytes. The
 * bytes go to a sibling part file named by the process id, which is flushed, closed and renamed
 * over the target, and then the directory is flushed. Failing calls throw std::system_error
 * internally, which Write turns into a runtime_error naming the path. Interrupted calls are
 * retried, and Descriptor closes handles on every exit path.
 */
#include "session/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace AtomicFile {
namespace {

// Retries only while the call returns a negative value with errno set to EINTR; any other failure
// is returned with errno left for the caller.
template <typename Call> auto WithoutInterruptions(Call Attempt) {
    decltype(Attempt()) result;
    do {
        result = Attempt();
    } while (result < 0 && errno == EINTR);
    return result;
}

// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int Handle) : m_Handle(Handle) {}
    ~Descriptor() {
        if (m_Handle >= 0) {
            ::close(m_Handle);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_Handle; }
    // The handle is swapped for -1 before closing, so the destructor does not close it a second
    // time. The result is true only when close succeeds.
    bool Close() { return ::close(std::exchange(m_Handle, -1)) == 0; }

private:
    int m_Handle;
};

[[noreturn]] void Fail(const std::filesystem::path& Path, int Error) {
    throw std::runtime_error("The file " + Path.string() +
                             " cannot be written: " + std::strerror(Error) + ".");
}

// A write may take fewer bytes than asked, so the loop advances past what was written. Example: 10
// bytes, a write of 4, then a call for the remaining 6.
void WriteAll(int Handle, std::string_view Bytes) {
    while (!Bytes.empty()) {
        const ssize_t written =
            WithoutInterruptions([&] { return ::write(Handle, Bytes.data(), Bytes.size()); });
        if (written < 0) {
            throw std::system_error(errno, std::generic_category());
        }
        Bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The rename is durable only once the directory that holds the name is on the disk too; a file
// system that cannot flush a directory (EINVAL) keeps its names without being asked.
void FlushDirectoryOf(const std::filesystem::path& Path) {
    const std::filesystem::path parent = Path.parent_path();
    // A bare file name has an empty parent, which means the current directory.
    const Descriptor directory(WithoutInterruptions([&] {
        return ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }));
    // A directory that cannot be opened is passed over without an error; only a failing fsync
    // other than EINVAL throws.
    if (directory.Get() >= 0 && ::fsync(directory.Get()) != 0 && errno != EINVAL) {
        throw std::system_error(errno, std::generic_category());
    }
}

} // namespace

std::filesystem::path PartPath(const std::filesystem::path& Path) {
    std::filesystem::path part = Path;
    // The process id in the suffix keeps two processes writing the same path from sharing one part
    // file.
    part += ".part-" + std::to_string(::getpid());
    return part;
}

void Write(const std::filesystem::path& Path, std::string_view Bytes) {
    const std::filesystem::path part = PartPath(Path);
    try {
        {
            // A part left by an earlier write of this process that failed is written over.
            Descriptor file(WithoutInterruptions([&] {
                return ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            }));
            if (file.Get() < 0) {
                throw std::system_error(errno, std::generic_category());
            }
            WriteAll(file.Get(), Bytes);
            // The data is flushed before the rename, so the name never points at bytes not yet on
            // disk. Close is checked because close can report a failed write.
            if (::fsync(file.Get()) != 0 || !file.Close()) {
                throw std::system_error(errno, std::generic_category());
            }
        }
        // The part lies in the target's directory, so rename replaces the target in one step. On
        // any failure the catch removes the part before reporting.
        if (::rename(part.c_str(), Path.c_str()) != 0) {
            throw std::system_error(errno, std::generic_category());
        }
    } catch (const std::system_error& error) {
        ::unlink(part.c_str());
        Fail(Path, error.code().value());
    }
    // This runs after the rename has succeeded, so the part is not unlinked here; a failure is
    // still reported even though the new contents are in place.
    try {
        FlushDirectoryOf(Path);
    } catch (const std::system_error& error) {
        Fail(Path, error.code().value());
    }
}

} // namespace AtomicFile
