#include "database/FileAccess.h"
#include "database/FileErrorNumbers.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

namespace Number = FileErrorNumbers;

struct ErrnoMapping {
    int Errno;
    std::int16_t ErrorNumber;
};

constexpr std::array ErrnoMappings{
    ErrnoMapping{ENOENT, Number::FileNotFound},
    ErrnoMapping{ENOTDIR, Number::PathNotFound},
    ErrnoMapping{ENOSPC, Number::DiskFull},
    ErrnoMapping{EDQUOT, Number::DiskFull},
    ErrnoMapping{EIO, Number::DeviceIoError},
    ErrnoMapping{ENAMETOOLONG, Number::BadFileName},
    ErrnoMapping{EBADF, Number::BadFileNameOrNumber},
    ErrnoMapping{ENXIO, Number::DeviceUnavailable},
    ErrnoMapping{ENODEV, Number::DeviceUnavailable},
    ErrnoMapping{EMFILE, Number::TooManyFiles},
    ErrnoMapping{ENFILE, Number::TooManyFiles},
    ErrnoMapping{EACCES, Number::PermissionDenied},
    ErrnoMapping{EPERM, Number::PermissionDenied},
    ErrnoMapping{EEXIST, Number::FileAlreadyExists},
};

// A classroom's other program holds its lock for one short operation; a holder that keeps it
// longer is taken to be stuck, and the user is asked.
constexpr std::chrono::milliseconds UsualLockWait{3000};

std::int16_t LastError() {
    return ErrorNumberOfErrno(errno);
}

template <typename Call> int WithoutInterruptions(Call Attempt) {
    int result = 0;
    do {
        result = Attempt();
    } while (result < 0 && errno == EINTR);
    return result;
}

// Makes the names in the directory of Path durable, after a rename into it.
std::int16_t FlushDirectoryOf(const std::string& Path) {
    const std::filesystem::path parent = std::filesystem::path(Path).parent_path();
    const std::string directory = parent.empty() ? "." : parent.string();
    const int handle = WithoutInterruptions(
        [&] { return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (handle < 0) {
        return LastError();
    }
    // A file system that cannot flush a directory (EINVAL) keeps its names without being asked.
    const int flushed = WithoutInterruptions([&] { return ::fsync(handle); });
    const std::int16_t error = flushed == 0 || errno == EINVAL ? Number::None : LastError();
    ::close(handle);
    return error;
}

// The error of a failed link(2). A file system without second names says so in several ways
// (EPERM on FAT and some SMB mounts, EXDEV on others), which here all mean "not offered".
std::int16_t LinkError() {
    switch (errno) {
    case EPERM:
    case ENOTSUP:
    case EXDEV:
    case ENOSYS:
        return Number::FeatureUnavailable;
    default:
        return LastError();
    }
}

bool SameFile(const struct stat& A, const struct stat& B) {
    return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

// POSIX file descriptors at explicit positions (pread and pwrite), so that no step depends on a
// file position left behind by another. Locks are open-file-description locks: a classic POSIX
// lock would go when the process closes any other descriptor of the file.
class PosixFileAccess final : public FileAccess {
public:
    explicit PosixFileAccess(std::chrono::milliseconds LockWait) : m_LockWait(LockWait) {}

    std::int16_t LookUp(const std::string& Path, FileFacts& Facts) override {
        struct stat status {};
        if (::stat(Path.c_str(), &status) != 0) {
            Facts = {};
            return errno == ENOENT || errno == ENOTDIR ? Number::None : LastError();
        }
        Facts.Kind = S_ISREG(status.st_mode) ? FileKind::RegularFile : FileKind::Other;
        Facts.Permissions = status.st_mode & 07777;
        return Number::None;
    }

    std::int16_t OpenForRead(const std::string& Path, Handle& File) override {
        return Open(Path, O_RDONLY, File);
    }

    std::int16_t OpenForWrite(const std::string& Path, Handle& File) override {
        const std::int16_t error = Open(Path, O_WRONLY | O_CREAT, File);
        // A file that may be created is only "not found" when its directory is missing.
        return error == Number::FileNotFound ? Number::PathNotFound : error;
    }

    std::int16_t CreateNew(const std::string& Path, std::uint32_t Permissions,
                           Handle& File) override {
        std::int16_t error = Open(Path, O_WRONLY | O_CREAT | O_EXCL, File);
        if (error == Number::FileNotFound) {
            return Number::PathNotFound;
        }
        if (error == Number::None && Permissions != 0 &&
            ::fchmod(File, static_cast<mode_t>(Permissions)) != 0) {
            error = LastError();
            ::close(std::exchange(File, NoHandle));
            ::unlink(Path.c_str());
        }
        return error;
    }

    std::int16_t Read(Handle File, std::int64_t Offset, std::span<std::byte> Bytes) override {
        std::size_t done = 0;
        while (done < Bytes.size()) {
            const ssize_t count =
                ::pread(File, Bytes.data() + done, Bytes.size() - done,
                        static_cast<off_t>(Offset + static_cast<std::int64_t>(done)));
            if (count == 0) {
                return Number::InputPastEndOfFile;
            }
            if (count < 0 && errno != EINTR) {
                return LastError();
            }
            done += count > 0 ? static_cast<std::size_t>(count) : 0;
        }
        return Number::None;
    }

    std::int16_t Write(Handle File, std::int64_t Offset,
                       std::span<const std::byte> Bytes) override {
        std::size_t done = 0;
        while (done < Bytes.size()) {
            const ssize_t count =
                ::pwrite(File, Bytes.data() + done, Bytes.size() - done,
                         static_cast<off_t>(Offset + static_cast<std::int64_t>(done)));
            if (count < 0 && errno != EINTR) {
                return LastError();
            }
            done += count > 0 ? static_cast<std::size_t>(count) : 0;
        }
        return Number::None;
    }

    std::int16_t Flush(Handle File) override {
        return WithoutInterruptions([&] { return ::fdatasync(File); }) == 0 ? Number::None
                                                                            : LastError();
    }

    std::int16_t Close(Handle File) override {
        // The descriptor is released even when close reports an error; asking again would hit a
        // descriptor that may already belong to another file.
        return ::close(File) == 0 || errno == EINTR ? Number::None : LastError();
    }

    std::int16_t Delete(const std::string& Path) override {
        return ::unlink(Path.c_str()) == 0 ? Number::None : LastError();
    }

    std::int16_t Rename(const std::string& From, const std::string& To) override {
        if (::rename(From.c_str(), To.c_str()) != 0) {
            return LastError();
        }
        return FlushDirectoryOf(To);
    }

    std::int16_t RenameIfAbsent(const std::string& From, const std::string& To) override {
        if (::renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno != EINVAL && errno != ENOSYS) {
                return LastError();
            }
            // A file system without the flag: a second name, which fails where one exists, and
            // then the first name goes.
            if (::link(From.c_str(), To.c_str()) != 0) {
                return LinkError();
            }
            ::unlink(From.c_str());
        }
        return FlushDirectoryOf(To);
    }

    std::int16_t LinkIfAbsent(const std::string& From, const std::string& To) override {
        if (::link(From.c_str(), To.c_str()) != 0) {
            return LinkError();
        }
        return FlushDirectoryOf(To);
    }

    std::int16_t Lock(const std::string& Path, LockKind Kind, Handle& File) override {
        const auto deadline = std::chrono::steady_clock::now() + m_LockWait;
        std::chrono::milliseconds pause{1};
        for (;;) {
            if (const std::int16_t error =
                    Open(Path, Kind == LockKind::Shared ? O_RDONLY : O_WRONLY, File)) {
                return error;
            }
            struct flock lock {};
            lock.l_type = Kind == LockKind::Shared ? F_RDLCK : F_WRLCK;
            lock.l_whence = SEEK_SET;
            if (WithoutInterruptions([&] { return ::fcntl(File, F_OFD_SETLK, &lock); }) == 0) {
                // A file replaced by a rename while this program waited is not the file Path
                // names any more: the lock must be taken again on the one it names now.
                struct stat locked {};
                struct stat named {};
                if (::fstat(File, &locked) == 0 && ::stat(Path.c_str(), &named) == 0 &&
                    SameFile(locked, named)) {
                    return Number::None;
                }
            } else if (errno != EAGAIN && errno != EACCES) {
                const std::int16_t error = LastError();
                ::close(std::exchange(File, NoHandle));
                return error;
            }
            ::close(std::exchange(File, NoHandle));
            if (std::chrono::steady_clock::now() >= deadline) {
                return Number::FileAlreadyOpen;
            }
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds{16});
        }
    }

private:
    static std::int16_t Open(const std::string& Path, int Flags, Handle& File) {
        File = WithoutInterruptions([&] { return ::open(Path.c_str(), Flags | O_CLOEXEC, 0666); });
        return File >= 0 ? Number::None : LastError();
    }

    std::chrono::milliseconds m_LockWait;
};

FileAccess* Installed = nullptr;

} // namespace

std::int16_t ErrorNumberOfErrno(int Errno) {
    const auto* found = std::find_if(ErrnoMappings.begin(), ErrnoMappings.end(),
                                     [&](const ErrnoMapping& m) { return m.Errno == Errno; });
    return found == ErrnoMappings.end() ? Number::PathFileAccessError : found->ErrorNumber;
}

FileAccess& SystemFileAccess() {
    static PosixFileAccess access(UsualLockWait);
    return access;
}

std::unique_ptr<FileAccess> MakeSystemFileAccess(std::chrono::milliseconds LockWait) {
    return std::make_unique<PosixFileAccess>(LockWait);
}

FileAccess& InstalledFileAccess() {
    return Installed != nullptr ? *Installed : SystemFileAccess();
}

void SetFileAccess(FileAccess* Access) {
    Installed = Access;
}
