#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The thin layer through which the database reaches the file system. Every step returns an error
// number of FileErrorNumbers (0 for success), never throws, so that each failure can be put to
// the user as the Disk Error question. Tests install an implementation that fails chosen steps.
class FileAccess {
public:
    using Handle = int;
    static constexpr Handle NoHandle = -1;

    virtual ~FileAccess() = default;

    // Opens an existing file for reading.
    virtual std::int16_t OpenForRead(const std::string& Path, Handle& File) = 0;
    // Opens a file for writing in place, creating it when missing; never truncates it.
    virtual std::int16_t OpenForWrite(const std::string& Path, Handle& File) = 0;
    // Reads Bytes.size() bytes from byte Offset; fewer bytes than asked is InputPastEndOfFile.
    virtual std::int16_t Read(Handle File, std::int64_t Offset, std::span<std::byte> Bytes) = 0;
    // Writes all of Bytes at byte Offset, extending the file when the write goes past its end.
    virtual std::int16_t Write(Handle File, std::int64_t Offset,
                               std::span<const std::byte> Bytes) = 0;
    // Releases the handle whatever the result; an error says that the file's last writes may not
    // have reached the disk.
    virtual std::int16_t Close(Handle File) = 0;
    virtual std::int16_t Delete(const std::string& Path) = 0;
};

// The layer the database uses: the one installed, else the operating system's.
FileAccess& InstalledFileAccess();

// Installs a layer; nullptr restores the operating system's.
void SetFileAccess(FileAccess* Access);

// The operating system's layer.
FileAccess& SystemFileAccess();

// The error number of an errno value; an errno without a counterpart in the Disk Error table
// (permission denied, a read-only file system, ...) maps to a number outside it, so that the
// error is passed on rather than asked about.
std::int16_t ErrorNumberOfErrno(int Errno);
