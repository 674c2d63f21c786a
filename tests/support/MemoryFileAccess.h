#pragma once

#include "database/FileAccess.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A file system in memory for tests and the fuzzer, so that a file operation costs no disk I/O.
// Files are found by their path as written (there are no directories). It keeps, besides each
// file's bytes, the bytes it had when last flushed and the writes made since, so that a test can
// see what a power loss could leave; a rename is on the disk at once, as the system's layer makes
// it. Locks conflict between handles as open-file-description locks do.
class MemoryFileAccess final : public FileAccess {
public:
    MemoryFileAccess() = default;
    // A copy holds copies of the files, flushed as they were, and no open handles.
    MemoryFileAccess(const MemoryFileAccess& Other);
    MemoryFileAccess& operator=(const MemoryFileAccess& Other);

    // Puts a file at Path, as if it had long been on the disk.
    void SetFile(const std::string& Path, std::vector<std::byte> Bytes,
                 std::uint32_t Permissions = 0644);
    // The bytes of the file at Path, if there is one.
    std::optional<std::vector<std::byte>> File(const std::string& Path) const;
    // The same without a copy: valid until the file changes; nullptr without a file.
    const std::vector<std::byte>* View(const std::string& Path) const;
    std::optional<std::uint32_t> Permissions(const std::string& Path) const;
    std::vector<std::string> Paths() const;
    std::size_t OpenHandles() const { return m_Handles.size(); }

    // What the disk may hold after a power loss now: every file as last flushed with any of the
    // writes made since reaching the disk and the others lost, in any combination (where there
    // are more than a few, the earliest of them reach it).
    std::vector<MemoryFileAccess> AfterPowerLoss() const;

    std::int16_t LookUp(const std::string& Path, FileFacts& Facts) override;
    std::int16_t OpenForRead(const std::string& Path, Handle& File) override;
    std::int16_t OpenForWrite(const std::string& Path, Handle& File) override;
    std::int16_t CreateNew(const std::string& Path, std::uint32_t Permissions,
                           Handle& File) override;
    std::int16_t Read(Handle File, std::int64_t Offset, std::span<std::byte> Bytes) override;
    std::int16_t Write(Handle File, std::int64_t Offset, std::span<const std::byte> Bytes) override;
    std::int16_t Flush(Handle File) override;
    std::int16_t Close(Handle File) override;
    std::int16_t Delete(const std::string& Path) override;
    std::int16_t Rename(const std::string& From, const std::string& To) override;
    std::int16_t RenameIfAbsent(const std::string& From, const std::string& To) override;
    std::int16_t LinkIfAbsent(const std::string& From, const std::string& To) override;
    std::int16_t Lock(const std::string& Path, LockKind Kind, Handle& File) override;

private:
    struct PendingWrite {
        std::int64_t Offset;
        std::vector<std::byte> Bytes;
    };
    struct Contents {
        std::vector<std::byte> Bytes;
        std::vector<std::byte> Flushed;
        std::vector<PendingWrite> Pending; // since the last flush
        std::uint32_t Permissions = 0644;
    };
    // The images of one file a power loss may leave.
    static std::vector<std::vector<std::byte>> PossibleImages(const Contents& File);
    struct OpenFile {
        std::shared_ptr<Contents> File;
        bool Writable = false;
        std::optional<LockKind> Lock;
    };

    OpenFile* Find(Handle File);
    std::int16_t Open(const std::string& Path, OpenFile How, Handle& File);
    bool LockConflicts(const Contents& File, LockKind Kind) const;

    std::map<std::string, std::shared_ptr<Contents>> m_Names;
    // Few at a time: a list is quicker to search than a map is to fill.
    std::vector<std::pair<Handle, OpenFile>> m_Handles;
    Handle m_NextHandle = 3;
};
