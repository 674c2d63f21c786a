/*
 * Runs each call to the installed file layer through Run. Run repeats the call while the chooser
 * answers Retry, returns false on Skip, throws OperationFailed on GiveUp and throws FileError on
 * any other answer. Each object holds at most one data handle and one lock handle; opening or
 * locking again first closes the earlier one. The destructor closes both without any question.
 * Close flushes a written file before releasing it, so the error it reports concerns the data
 * reaching the disk.
 */
#include "database/FileSteps.h"

#include "base/FileError.h"
#include "database/FileErrorNumbers.h"

#include <utility>

// The layer is bound once here; a layer installed later does not affect this object.
FileSteps::FileSteps(std::string Path, ActionChooser ChooseAction)
    : m_Path(std::move(Path)), m_ChooseAction(ChooseAction), m_Access(InstalledFileAccess()) {}

FileSteps::~FileSteps() {
    Release(m_Handle);
    Release(m_Lock);
}

// Attempt is called afresh each time round, so a retry repeats the whole step.
template <typename Step> bool FileSteps::Run(Step Attempt) {
    for (;;) {
        const std::int16_t error = Attempt();
        if (error == FileErrorNumbers::None) {
            return true;
        }
        switch (m_ChooseAction(error)) {
        case FileErrors::FileActionRetry:
            continue;
        case FileErrors::FileActionSkip:
            return false;
        case FileErrors::FileActionGiveUp:
            throw OperationFailed{};
        // PassOn and any unknown action code end the operation with a FileError naming the path.
        default:
            throw FileError(error, FileErrorNumbers::Describe(error), m_Path);
        }
    }
}

bool FileSteps::LookUp(FileAccess::FileFacts& Facts) {
    return Run([&] { return m_Access.LookUp(m_Path, Facts); });
}

bool FileSteps::Lock(FileAccess::LockKind Kind) {
    // The earlier lock is dropped before the new one is requested, so changing its kind leaves a
    // moment with no lock held.
    Release(m_Lock);
    return Run([&] { return m_Access.Lock(m_Path, Kind, m_Lock); });
}

bool FileSteps::OpenForRead() {
    Release(m_Handle);
    // m_Writing is what tells Close whether to flush first.
    m_Writing = false;
    return Run([&] { return m_Access.OpenForRead(m_Path, m_Handle); });
}

bool FileSteps::OpenForWrite() {
    Release(m_Handle);
    m_Writing = true;
    return Run([&] { return m_Access.OpenForWrite(m_Path, m_Handle); });
}

bool FileSteps::CreateNew(std::uint32_t Permissions) {
    Release(m_Handle);
    m_Writing = true;
    bool created = false;
    Run([&] {
        const std::int16_t error = m_Access.CreateNew(m_Path, Permissions, m_Handle);
        // created keeps the true outcome, while FileAlreadyExists is reported to Run as success so
        // that no question is asked for it.
        created = error == FileErrorNumbers::None;
        return error == FileErrorNumbers::FileAlreadyExists ? FileErrorNumbers::None : error;
    });
    return created;
}

bool FileSteps::Read(std::int64_t Offset, std::span<std::byte> Bytes) {
    return Run([&] { return m_Access.Read(m_Handle, Offset, Bytes); });
}

bool FileSteps::Write(std::int64_t Offset, std::span<const std::byte> Bytes) {
    return Run([&] { return m_Access.Write(m_Handle, Offset, Bytes); });
}

bool FileSteps::Close() {
    if (m_Writing && m_Handle != FileAccess::NoHandle) {
        // Only the flush goes through Run. The handle is then released in any case, and Release
        // ignores the close result.
        const bool flushed = Run([&] { return m_Access.Flush(m_Handle); });
        Release(m_Handle);
        return flushed;
    }
    // The handle is released by the first attempt whatever it reports; a retry has nothing
    // left to close.
    return Run([&] {
        if (m_Handle == FileAccess::NoHandle) {
            return FileErrorNumbers::None;
        }
        return m_Access.Close(std::exchange(m_Handle, FileAccess::NoHandle));
    });
}

bool FileSteps::Rename(const std::string& Target) {
    return Run([&] { return m_Access.Rename(m_Path, Target); });
}

bool FileSteps::RenameIfAbsent(const std::string& Target) {
    bool renamed = false;
    Run([&] {
        const std::int16_t error = m_Access.RenameIfAbsent(m_Path, Target);
        renamed = error == FileErrorNumbers::None;
        // Something at Target is an answer, not a failure.
        return error == FileErrorNumbers::FileAlreadyExists ? FileErrorNumbers::None : error;
    });
    return renamed;
}

// The result of Close is ignored here; this path serves the destructor and reopening, where no
// question is wanted.
void FileSteps::Release(FileAccess::Handle& Handle) {
    if (Handle != FileAccess::NoHandle) {
        m_Access.Close(std::exchange(Handle, FileAccess::NoHandle));
    }
}
