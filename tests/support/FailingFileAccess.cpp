/*
 * Wraps a FileAccess and installs itself as the process's file access for its lifetime, putting
 * back the previous one when it goes. Each call first passes through Begin, which counts it by
 * step and in total, logs it, runs matching hooks, and returns any injected error in place of
 * calling the wrapped access. Failures, the crash point and hooks are numbered relative to the
 * counts at the moment they are set. After the crash point every call fails with
 * DeviceUnavailable. Handles opened through this layer are tracked and closed on destruction.
 */
#include "support/FailingFileAccess.h"

#include "database/FileErrorNumbers.h"

#include <algorithm>
#include <limits>

FailingFileAccess::FailingFileAccess(FileAccess& Inner)
    : m_Inner(Inner), m_Previous(&InstalledFileAccess()) {
    // Installed in the constructor, so file access in the code under test goes through this layer
    // until the destructor runs.
    SetFileAccess(this);
}

FailingFileAccess::~FailingFileAccess() {
    // The previous access is restored first; the remaining handles are then closed directly on the
    // wrapped access, so those closes are not counted.
    SetFileAccess(m_Previous);
    for (const Handle file : m_Open) {
        m_Inner.Close(file);
    }
}

FailingFileAccess& FailingFileAccess::Fail(Step Which, int Occurrence, std::int16_t ErrorNumber,
                                           int Times) {
    // Occurrence counts from the calls of this step so far: after three writes, Fail(Write, 2,
    // error, 2) fails writes 5 and 6.
    const int first = Calls(Which) + Occurrence;
    m_Failures.push_back({Which, first, first + Times - 1, ErrorNumber});
    return *this;
}

FailingFileAccess& FailingFileAccess::FailAlways(Step Which, std::int16_t ErrorNumber) {
    // Times is chosen so that the last failing call is INT_MAX - 1 and first + Times does not
    // overflow.
    return Fail(Which, 1, ErrorNumber, std::numeric_limits<int>::max() - Calls(Which) - 1);
}

FailingFileAccess& FailingFileAccess::FailCall(int Occurrence, std::int16_t ErrorNumber) {
    const int call = Calls() + Occurrence;
    // A failure with no step is matched against the count across all steps, the same count
    // CrashAtCall numbers from.
    m_Failures.push_back({std::nullopt, call, call, ErrorNumber});
    return *this;
}

FailingFileAccess& FailingFileAccess::CrashAtCall(int Occurrence) {
    m_CrashCall = Calls() + Occurrence;
    return *this;
}

FailingFileAccess& FailingFileAccess::BeforeCall(Step Which, int Occurrence,
                                                 std::function<void()> Action) {
    m_Hooks.push_back({Which, Calls(Which) + Occurrence, std::move(Action)});
    return *this;
}

std::int16_t FailingFileAccess::Begin(Step Which) {
    // Once crashed, a call is neither counted, logged nor hooked, so later numbering stops at the
    // crash.
    if (m_Crashed) {
        return FileErrorNumbers::DeviceUnavailable;
    }
    m_Log.push_back(Which);
    // The count includes this call, so Occurrence 1 meant the next call of this step.
    const int call = ++m_Calls[Index(Which)];
    // Hooks run before the crash and failure checks, so a hook runs even on a call that is then
    // failed.
    for (const Hook& hook : m_Hooks) {
        if (hook.Which == Which && hook.Call == call) {
            hook.Action();
        }
    }
    const int anyCall = Calls();
    if (anyCall == m_CrashCall) {
        m_Crashed = true;
        return FileErrorNumbers::DeviceUnavailable;
    }
    // Failures are searched in the order they were added, so where ranges overlap the earliest
    // registered error number is returned.
    const auto failure = std::find_if(m_Failures.begin(), m_Failures.end(), [&](const Failure& f) {
        const int counted = f.Which ? call : anyCall;
        return (!f.Which || *f.Which == Which) && counted >= f.First && counted <= f.Last;
    });
    return failure == m_Failures.end() ? std::int16_t{0} : failure->ErrorNumber;
}

template <typename Opening>
std::int16_t FailingFileAccess::Open(Step Which, Handle& File, Opening DoOpen) {
    // An injected error leaves the wrapped open uncalled and the handle set to NoHandle.
    if (const std::int16_t error = Begin(Which)) {
        File = NoHandle;
        return error;
    }
    const std::int16_t error = DoOpen();
    if (error == 0) {
        // Only handles the wrapped access opened without error are tracked, so the destructor
        // closes just those.
        m_Open.insert(File);
    }
    return error;
}

std::int16_t FailingFileAccess::LookUp(const std::string& Path, FileFacts& Facts) {
    if (const std::int16_t error = Begin(Step::LookUp)) {
        return error;
    }
    return m_Inner.LookUp(Path, Facts);
}

std::int16_t FailingFileAccess::OpenForRead(const std::string& Path, Handle& File) {
    return Open(Step::OpenForRead, File, [&] { return m_Inner.OpenForRead(Path, File); });
}

std::int16_t FailingFileAccess::OpenForWrite(const std::string& Path, Handle& File) {
    return Open(Step::OpenForWrite, File, [&] { return m_Inner.OpenForWrite(Path, File); });
}

std::int16_t FailingFileAccess::CreateNew(const std::string& Path, std::uint32_t Permissions,
                                          Handle& File) {
    return Open(Step::CreateNew, File, [&] { return m_Inner.CreateNew(Path, Permissions, File); });
}

std::int16_t FailingFileAccess::Lock(const std::string& Path, LockKind Kind, Handle& File) {
    return Open(Step::Lock, File, [&] { return m_Inner.Lock(Path, Kind, File); });
}

std::int16_t FailingFileAccess::Read(Handle File, std::int64_t Offset, std::span<std::byte> Bytes) {
    if (const std::int16_t error = Begin(Step::Read)) {
        return error;
    }
    return m_Inner.Read(File, Offset, Bytes);
}

std::int16_t FailingFileAccess::Write(Handle File, std::int64_t Offset,
                                      std::span<const std::byte> Bytes) {
    if (const std::int16_t error = Begin(Step::Write)) {
        return error;
    }
    return m_Inner.Write(File, Offset, Bytes);
}

std::int16_t FailingFileAccess::Flush(Handle File) {
    if (const std::int16_t error = Begin(Step::Flush)) {
        return error;
    }
    return m_Inner.Flush(File);
}

std::int16_t FailingFileAccess::Close(Handle File) {
    const std::int16_t error = Begin(Step::Close);
    // A handle this layer did not open, or any close after the crash, never reaches the wrapped
    // access; it gets the injected error, else BadFileNameOrNumber.
    if (m_Crashed || m_Open.erase(File) == 0) {
        // After a crash the files stay open until this layer goes, as the program's files would
        // until it ends.
        return error != 0 ? error : FileErrorNumbers::BadFileNameOrNumber;
    }
    // With an injected error on a tracked handle, the file is still really closed and untracked,
    // but the caller sees the error.
    const std::int16_t closed = m_Inner.Close(File);
    return error != 0 ? error : closed;
}

std::int16_t FailingFileAccess::Delete(const std::string& Path) {
    // Like each call below, an injected error stands in for the result and the wrapped call is
    // skipped.
    if (const std::int16_t error = Begin(Step::Delete)) {
        return error;
    }
    return m_Inner.Delete(Path);
}

std::int16_t FailingFileAccess::Rename(const std::string& From, const std::string& To) {
    if (const std::int16_t error = Begin(Step::Rename)) {
        return error;
    }
    return m_Inner.Rename(From, To);
}

std::int16_t FailingFileAccess::RenameIfAbsent(const std::string& From, const std::string& To) {
    if (const std::int16_t error = Begin(Step::RenameIfAbsent)) {
        return error;
    }
    return m_Inner.RenameIfAbsent(From, To);
}

std::int16_t FailingFileAccess::LinkIfAbsent(const std::string& From, const std::string& To) {
    if (const std::int16_t error = Begin(Step::LinkIfAbsent)) {
        return error;
    }
    return m_Inner.LinkIfAbsent(From, To);
}
