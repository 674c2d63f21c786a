#pragma once

#include "database/FileAccess.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

// A file-access layer for tests: another layer (the operating system's unless one is given),
// except for the calls a test chooses to fail with an error number of its choice, or the call at
// which the program is to "crash". It installs itself for its lifetime, counts and logs every
// step, and knows which files are still open. The layer installed before it comes back when it
// goes.
//
//     FailingFileAccess files;
//     files.Fail(FailingFileAccess::Step::Write, 2, FileErrorNumbers::DiskFull);
//     ... the second write fails with "disk full"; every other step really happens ...
//     EXPECT_EQ(files.OpenFiles(), 0u);
class FailingFileAccess final : public FileAccess {
public:
    enum class Step {
        OpenForRead,
        OpenForWrite,
        Read,
        Write,
        Close,
        Delete,
        LookUp,
        CreateNew,
        Flush,
        Rename,
        RenameIfAbsent,
        Lock,
        LinkIfAbsent,
    };
    static constexpr std::size_t StepCount = 13;

    explicit FailingFileAccess(FileAccess& Inner = SystemFileAccess());
    ~FailingFileAccess() override;
    FailingFileAccess(const FailingFileAccess&) = delete;
    FailingFileAccess& operator=(const FailingFileAccess&) = delete;

    // Fails call number Occurrence of Step, counting from 1 at the next call, and the Times - 1
    // calls of it that follow, with ErrorNumber. A failed open opens nothing; a failed close still
    // releases the file, as a real close does.
    FailingFileAccess& Fail(Step Which, int Occurrence, std::int16_t ErrorNumber, int Times = 1);
    // Fails every call of Step from now on.
    FailingFileAccess& FailAlways(Step Which, std::int16_t ErrorNumber);
    // Fails call number Occurrence of any step, counting from 1 at the next call.
    FailingFileAccess& FailCall(int Occurrence, std::int16_t ErrorNumber);
    // From call number Occurrence of any step on, counting from 1 at the next call, no call
    // reaches the files any more, as in a program that ended there: each fails at once, so that
    // the operation runs to its end without touching anything. Files left open are released when
    // this layer goes.
    FailingFileAccess& CrashAtCall(int Occurrence);
    bool Crashed() const { return m_Crashed; }
    // Runs Action just before call number Occurrence of Step, counting from 1 at the next call.
    FailingFileAccess& BeforeCall(Step Which, int Occurrence, std::function<void()> Action);

    int Calls(Step Which) const { return m_Calls[Index(Which)]; }
    int Calls() const { return static_cast<int>(m_Log.size()); }
    const std::vector<Step>& Log() const { return m_Log; }
    std::size_t OpenFiles() const { return m_Open.size(); }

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
    struct Failure {
        std::optional<Step> Which; // any step where empty
        int First;
        int Last;
        std::int16_t ErrorNumber;
    };
    static std::size_t Index(Step Which) { return static_cast<std::size_t>(Which); }
    // Counts the call and returns the error number it is to fail with, 0 for none.
    std::int16_t Begin(Step Which);
    template <typename Opening> std::int16_t Open(Step Which, Handle& File, Opening DoOpen);

    FileAccess& m_Inner;
    FileAccess* m_Previous;
    std::vector<Failure> m_Failures;
    std::array<int, StepCount> m_Calls{};
    std::vector<Step> m_Log;
    std::set<Handle> m_Open;
    struct Hook {
        Step Which;
        int Call;
        std::function<void()> Action;
    };
    std::vector<Hook> m_Hooks;
    int m_CrashCall = 0;
    bool m_Crashed = false;
};
