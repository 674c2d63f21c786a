// The one writer of every file beside the patient database: interrupted at any step, by an error
// or by a crash and the power loss after it, it leaves the old file or the whole new one.
#include "database/AtomicFile.h"
#include "database/FileErrorNumbers.h"
#include "support/FailingFileAccess.h"
#include "support/MemoryFileAccess.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string Target = "/work/session.orviksession";

std::vector<std::byte> Bytes(std::string_view Text) {
    const auto* begin = reinterpret_cast<const std::byte*>(Text.data());
    return {begin, begin + Text.size()};
}

enum class Interruption { Error, Crash };

// The old file, the write run with the interruption at call Call of the file layer (none where
// Call is 0), and what the disk holds then. Throws what the write threw.
MemoryFileAccess Interrupted(Interruption How, int Call, int& Calls) {
    MemoryFileAccess disk;
    disk.SetFile(Target, Bytes("the old session"));
    FailingFileAccess files(disk);
    if (Call > 0 && How == Interruption::Crash) {
        files.CrashAtCall(Call);
    } else if (Call > 0) {
        files.FailCall(Call, FileErrorNumbers::DeviceIoError);
    }
    try {
        AtomicFile::Write(Target, "the whole new session");
    } catch (const std::runtime_error&) {
    }
    Calls = files.Calls();
    return disk;
}

TEST(AtomicFile, AWriteStoppedAtAnyStepLeavesTheOldFileOrTheWholeNewOne) {
    int steps = 0;
    const MemoryFileAccess written = Interrupted(Interruption::Error, 0, steps);
    ASSERT_EQ(written.File(Target), Bytes("the whole new session"));
    ASSERT_GE(steps, 4) << "create, write, flush, close and rename at the least";
    for (const Interruption how : {Interruption::Error, Interruption::Crash}) {
        for (int call = 1; call <= steps; ++call) {
            SCOPED_TRACE(testing::Message() << (how == Interruption::Crash ? "crash" : "error")
                                            << " at call " << call);
            int calls = 0;
            const MemoryFileAccess disk = Interrupted(how, call, calls);
            for (const MemoryFileAccess& afterPowerLoss : disk.AfterPowerLoss()) {
                const auto left = afterPowerLoss.File(Target);
                ASSERT_TRUE(left);
                EXPECT_TRUE(*left == Bytes("the old session") ||
                            *left == Bytes("the whole new session"));
            }
            if (how == Interruption::Error) {
                EXPECT_EQ(disk.Paths(), std::vector<std::string>{Target}) << "no part is left";
            }
        }
    }
}

TEST(AtomicFile, AFailureSaysWhichFileAndWhy) {
    MemoryFileAccess disk;
    FailingFileAccess files(disk);
    files.FailAlways(FailingFileAccess::Step::Rename, FileErrorNumbers::PermissionDenied);
    try {
        AtomicFile::Write(Target, "new");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& Error) {
        EXPECT_EQ(std::string(Error.what()),
                  "The file " + Target + " cannot be written: permission denied.");
    }
    EXPECT_TRUE(disk.Paths().empty());
}

} // namespace
