#pragma once

#include "database/FileAccess.h"
#include "database/FileErrorAction.h"

#include <cstdint>
#include <span>
#include <string>

// The file steps of one database operation, each run under the Disk Error question: a failed
// step is put to the user through FileErrorAction and then retried, skipped, given up
// (OperationFailed) or passed on (FileError). The file is closed, and its lock released, when the
// object goes, however the operation ends, so no file stays open between operations.
class FileSteps {
public:
    using ActionChooser = std::int16_t (*)(std::int16_t ErrorNumber);

    explicit FileSteps(std::string Path, ActionChooser ChooseAction = &FileErrors::FileErrorAction);
    ~FileSteps();
    FileSteps(const FileSteps&) = delete;
    FileSteps& operator=(const FileSteps&) = delete;

    // Each returns true when the step was done and false when the user skipped it. A skipped
    // read leaves Bytes as they were.
    bool LookUp(FileAccess::FileFacts& Facts);
    // Takes the lock on the file for the rest of the operation; other programs' operations on
    // the file wait for it, as this one waits for theirs.
    bool Lock(FileAccess::LockKind Kind);
    bool OpenForRead();
    bool OpenForWrite();
    // Creates the file and opens it for writing; false when something is there already (or the
    // step was skipped).
    bool CreateNew(std::uint32_t Permissions);
    bool Read(std::int64_t Offset, std::span<std::byte> Bytes);
    bool Write(std::int64_t Offset, std::span<const std::byte> Bytes);
    // Closes the file. A file written to is flushed to the disk first, and that flush decides:
    // once the writes are on the disk, a failing close changes nothing of them.
    bool Close();
    // Renames the file over Target, or to Target only while nothing is there (false when
    // something is, or the step was skipped).
    bool Rename(const std::string& Target);
    bool RenameIfAbsent(const std::string& Target);

    const std::string& Path() const { return m_Path; }

private:
    template <typename Step> bool Run(Step Attempt);
    void Release(FileAccess::Handle& Handle);

    std::string m_Path;
    ActionChooser m_ChooseAction;
    FileAccess& m_Access;
    FileAccess::Handle m_Handle = FileAccess::NoHandle;
    bool m_Writing = false;
    FileAccess::Handle m_Lock = FileAccess::NoHandle;
};

// Ends a database operation with status -1 once its failure has been reported (or the user gave
// up a step).
struct OperationFailed {};
