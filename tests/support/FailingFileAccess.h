#pragma once

#include "database/FileAccess.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

// A file-access layer for tests: the operating system's, except for the calls a test chooses to
// fail with an error number of its choice. It installs itself for its lifetime, counts and logs
// every step, and knows which files are still open. The layer installed before it comes back when
// it goes.
//
//     FailingFileAccess files;
//     files.Fail(FailingFileAccess::Step::Write, 2, FileErrorNumbers::DiskFull);
//     ... the second write fails with "disk full"; every other step really happens ...
//     EXPECT_EQ(files.OpenFiles(), 0u);
class FailingFileAccess final : public FileAccess {
public:
    enum class Step { OpenForRead, OpenForWrite, Read, Write, Close, Delete };

    FailingFileAccess();
    ~FailingFileAccess() override;
    FailingFileAccess(const FailingFileAccess&) = delete;
    FailingFileAccess& operator=(const FailingFileAccess&) = delete;

    // Fails call number Occurrence of Step, counting from 1 at the next call, and the Times - 1
    // calls of it that follow, with ErrorNumber. A failed open opens nothing; a failed close still
    // releases the file, as a real close does.
    FailingFileAccess& Fail(Step Which, int Occurrence, std::int16_t ErrorNumber, int Times = 1);
    // Fails every call of Step from now on.
    FailingFileAccess& FailAlways(Step Which, std::int16_t ErrorNumber);

    int Calls(Step Which) const { return m_Calls[Index(Which)]; }
    const std::vector<Step>& Log() const { return m_Log; }
    std::size_t OpenFiles() const { return m_Open.size(); }

    std::int16_t OpenForRead(const std::string& Path, Handle& File) override;
    std::int16_t OpenForWrite(const std::string& Path, Handle& File) override;
    std::int16_t Read(Handle File, std::int64_t Offset, std::span<std::byte> Bytes) override;
    std::int16_t Write(Handle File, std::int64_t Offset, std::span<const std::byte> Bytes) override;
    std::int16_t Close(Handle File) override;
    std::int16_t Delete(const std::string& Path) override;

private:
    struct Failure {
        Step Which;
        int First;
        int Last;
        std::int16_t ErrorNumber;
    };
    static std::size_t Index(Step Which) { return static_cast<std::size_t>(Which); }
    // Counts the call and returns the error number it is to fail with, 0 for none.
    std::int16_t Begin(Step Which);
    std::int16_t Open(Step Which, const std::string& Path, Handle& File);

    FileAccess& m_System;
    FileAccess* m_Previous;
    std::vector<Failure> m_Failures;
    std::array<int, 6> m_Calls{};
    std::vector<Step> m_Log;
    std::set<Handle> m_Open;
};
