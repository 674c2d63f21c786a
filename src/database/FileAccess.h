#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

// The thin layer through which the database reaches the file system. Every step returns an error
// number of FileErrorNumbers (0 for success), never throws, so that each failure can be put to
// the user as the Disk Error question. Tests install an implementation that fails chosen steps.
class FileAccess {
public:
    using Handle = int;
    static constexpr Handle NoHandle = -1;

    enum class FileKind { Missing, RegularFile, Other };
    struct FileFacts {
        FileKind Kind = FileKind::Missing;
        std::uint32_t Permissions = 0; // the mode bits of an existing file
    };
    enum class LockKind { Shared, Exclusive };

    virtual ~FileAccess() = default;

    // What is at Path. Missing only when the file system says that nothing is there; a look-up
    // that fails for any other reason is an error, so that "absent" and "could not tell" differ.
    virtual std::int16_t LookUp(const std::string& Path, FileFacts& Facts) = 0;
    // Opens an existing file for reading.
    virtual std::int16_t OpenForRead(const std::string& Path, Handle& File) = 0;
    // Opens a file for writing in place, creating it when missing; never truncates it.
    virtual std::int16_t OpenForWrite(const std::string& Path, Handle& File) = 0;
    // Creates Path for writing; FileAlreadyExists when something is there already. The file gets
    // the mode bits Permissions, or those a new file usually gets where Permissions is 0.
    virtual std::int16_t CreateNew(const std::string& Path, std::uint32_t Permissions,
                                   Handle& File) = 0;
    // Reads Bytes.size() bytes from byte Offset; fewer bytes than asked is InputPastEndOfFile.
    virtual std::int16_t Read(Handle File, std::int64_t Offset, std::span<std::byte> Bytes) = 0;
    // Writes all of Bytes at byte Offset, extending the file when the write goes past its end.
    virtual std::int16_t Write(Handle File, std::int64_t Offset,
                               std::span<const std::byte> Bytes) = 0;
    // Returns once everything written to the file is on the disk.
    virtual std::int16_t Flush(Handle File) = 0;
    // Releases the handle whatever the result; an error says that the file's last writes may not
    // have reached the disk.
    virtual std::int16_t Close(Handle File) = 0;
    virtual std::int16_t Delete(const std::string& Path) = 0;
    // Gives the file From the name To, replacing whatever To named, in one step that a crash
    // cannot split; returns once the new name is on the disk.
    virtual std::int16_t Rename(const std::string& From, const std::string& To) = 0;
    // Renames From to To unless To exists (FileAlreadyExists, nothing changed), in one step;
    // returns once the new name is on the disk.
    virtual std::int16_t RenameIfAbsent(const std::string& From, const std::string& To) = 0;
    // Gives the file From the second name To unless To exists (FileAlreadyExists, nothing
    // changed), in one step that the file system, on a network its server, decides; returns once
    // the new name is on the disk. FeatureUnavailable where the file system has no second names.
    virtual std::int16_t LinkIfAbsent(const std::string& From, const std::string& To) = 0;
    // Opens the existing file Path and takes an advisory lock on the whole of it, shared or
    // exclusive, held until the handle is closed; the lock belongs to the handle, so closing
    // other handles of the file keeps it. A lock that another holder keeps longer than a few
    // seconds is FileAlreadyOpen. The lock is on the file Path names when it is granted.
    virtual std::int16_t Lock(const std::string& Path, LockKind Kind, Handle& File) = 0;
};

// The layer the database uses: the one installed, else the operating system's.
FileAccess& InstalledFileAccess();

// Installs a layer; nullptr restores the operating system's.
void SetFileAccess(FileAccess* Access);

// The operating system's layer.
FileAccess& SystemFileAccess();

// The operating system's layer waiting LockWait for a lock instead of the usual few seconds.
std::unique_ptr<FileAccess> MakeSystemFileAccess(std::chrono::milliseconds LockWait);

// The error number of an errno value; an errno without a counterpart in the Disk Error table
// (permission denied, a read-only file system, ...) maps to a number outside it, so that the
// error is passed on rather than asked about.
std::int16_t ErrorNumberOfErrno(int Errno);
