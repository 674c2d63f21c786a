#include "database/FileAccess.h"
#include "database/FileErrorNumbers.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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
};

std::int16_t LastError() {
    return ErrorNumberOfErrno(errno);
}

// POSIX file descriptors at explicit positions (pread and pwrite), so that no step depends on a
// file position left behind by another.
class PosixFileAccess final : public FileAccess {
public:
    std::int16_t OpenForRead(const std::string& Path, Handle& File) override {
        return Open(Path, O_RDONLY, File);
    }

    std::int16_t OpenForWrite(const std::string& Path, Handle& File) override {
        const std::int16_t error = Open(Path, O_WRONLY | O_CREAT, File);
        // A file that may be created is only "not found" when its directory is missing.
        return error == Number::FileNotFound ? Number::PathNotFound : error;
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

    std::int16_t Close(Handle File) override {
        // The descriptor is released even when close reports an error; asking again would hit a
        // descriptor that may already belong to another file.
        return ::close(File) == 0 || errno == EINTR ? Number::None : LastError();
    }

    std::int16_t Delete(const std::string& Path) override {
        return ::unlink(Path.c_str()) == 0 ? Number::None : LastError();
    }

private:
    static std::int16_t Open(const std::string& Path, int Flags, Handle& File) {
        do {
            File = ::open(Path.c_str(), Flags | O_CLOEXEC, 0666);
        } while (File < 0 && errno == EINTR);
        return File >= 0 ? Number::None : LastError();
    }
};

FileAccess* Installed = nullptr;

} // namespace

std::int16_t ErrorNumberOfErrno(int Errno) {
    const auto* found = std::find_if(ErrnoMappings.begin(), ErrnoMappings.end(),
                                     [&](const ErrnoMapping& m) { return m.Errno == Errno; });
    return found == ErrnoMappings.end() ? Number::PathFileAccessError : found->ErrorNumber;
}

FileAccess& SystemFileAccess() {
    static PosixFileAccess access;
    return access;
}

FileAccess& InstalledFileAccess() {
    return Installed != nullptr ? *Installed : SystemFileAccess();
}

void SetFileAccess(FileAccess* Access) {
    Installed = Access;
}
