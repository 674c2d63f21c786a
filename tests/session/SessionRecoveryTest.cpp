// The recovery file: the running session kept whole on the disk, found again once its program
// has ended, however it ended, and the one writer behind it.
#include "SessionSamples.h"
#include "audiogram/FileFormatError.h"
#include "database/AtomicFile.h"
#include "session/SessionRecovery.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Written into the recovery file and compared with what Read gives back.
constexpr char Database[] = "/classroom/OrvikData.dat";

// The recovery file of a program that ran before this machine's last restart.
std::filesystem::path LeftByAnEarlierBoot(const TempDirectory& Directory,
                                          const SessionRecord& Session) {
    // The writer's own file carries this program's identity, including its boot; the text is then
    // edited so that it names another boot.
    SessionRecovery earlier(Directory.Path());
    earlier.Keep(Database, Session);
    std::ifstream file(earlier.Path(), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), {}};
    const std::string boot = "\"boot\":\"" + ProgramIdentity::Own().Boot + "\"";
    // find must locate the exact boot member as the writer lays it out, or replace gets npos and
    // throws.
    text.replace(text.find(boot), boot.size(), "\"boot\":\"an earlier boot\"");
    const std::filesystem::path path = Directory.Path() / "unsaved-session-1-2.orvikrecovery";
    std::ofstream(path, std::ios::binary) << text;
    // Forget deletes only the writer's own file, so the edited copy under its new name is the only
    // one left.
    earlier.Forget();
    return path;
}

TEST(SessionRecovery, TheRunningProgramsFileIsNotLeftOverAndForgetRemovesIt) {
    TempDirectory directory;
    SessionRecovery recovery(directory.Path());
    const SessionRecord session = SessionSamples::Session(6);
    recovery.Keep(Database, session);
    // A second Keep replaces the file, so the directory still holds one file.
    recovery.Keep(Database, session); // replaced, not added
    EXPECT_TRUE(SessionRecovery::LeftOver(directory.Path()).empty()) << "its program runs";
    const SessionRecovery::Recovered read = SessionRecovery::Read(recovery.Path());
    EXPECT_EQ(read.Session, session);
    EXPECT_EQ(read.DatabasePath, Database);
    EXPECT_EQ(read.Program, ProgramIdentity::Own());
    recovery.Forget();
    EXPECT_TRUE(std::filesystem::is_empty(directory.Path()));
}

TEST(SessionRecovery, AFileOfAProgramThatEndedIsLeftOverWithItsSession) {
    TempDirectory directory;
    const SessionRecord session = SessionSamples::Session(3);
    // A file from another boot counts as left over, since its program has ended.
    const std::filesystem::path path = LeftByAnEarlierBoot(directory, session);
    std::ofstream(directory.File("notes.txt")) << "not a recovery file";
    // A truncated file with the recovery extension, to show that unreadable files are skipped by
    // LeftOver without being deleted.
    std::ofstream(directory.File("broken.orvikrecovery")) << "{\"format\": \"orvik-recov";

    const std::vector<SessionRecovery::Recovered> left = SessionRecovery::LeftOver(directory.Path());
    ASSERT_EQ(left.size(), 1u) << "the broken file stays, unoffered";
    EXPECT_EQ(left.front().Path, path);
    EXPECT_EQ(left.front().Session, session);
    EXPECT_TRUE(std::filesystem::exists(directory.File("broken.orvikrecovery")));
    SessionRecovery::Remove(path);
    EXPECT_TRUE(SessionRecovery::LeftOver(directory.Path()).empty());
}

// Read checks the format member, not the extension, so a session file under a recovery name is
// refused.
TEST(SessionRecovery, ASessionFileIsNotTakenForARecoveryFile) {
    TempDirectory directory;
    const std::string path = directory.File("x.orvikrecovery");
    AtomicFile::Write(path, "{\"format\": \"orvik-session\", \"version\": 1}");
    EXPECT_THROW(SessionRecovery::Read(path), FileFormatError);
}

// A program that keeps its session over and over is killed at some moment of a write: what it
// leaves is a whole recovery file, found as left over, never half of one.
TEST(SessionRecovery, AKilledProgramLeavesAWholeFileThatIsFoundAgain) {
    // Three kill points: after the first write, early and late in a longer run.
    for (const int writesBeforeKill : {1, 7, 40}) {
        TempDirectory directory;
        // The child writes one byte after each finished Keep, so the parent knows at least that
        // many files were written whole.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            SessionRecovery recovery(directory.Path());
            // Each Keep holds one more presentation than the last, so a file found later has at
            // least as many entries as the write the parent saw.
            for (std::size_t presentations = 1;; ++presentations) {
                recovery.Keep(Database, SessionSamples::Session(presentations));
                const char written = 1;
                // Once the parent has closed its end the write fails, and the child leaves at once
                // without running destructors.
                if (::write(ready[1], &written, 1) != 1) {
                    ::_exit(1);
                }
            }
        }
        ::close(ready[1]);
        char written = 0;
        for (int i = 0; i < writesBeforeKill; ++i) {
            ASSERT_EQ(::read(ready[0], &written, 1), 1);
        }
        ::kill(child, SIGKILL); // while it writes the next one, as likely as not
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);

        const auto left = SessionRecovery::LeftOver(directory.Path());
        ASSERT_EQ(left.size(), 1u) << writesBeforeKill;
        EXPECT_EQ(left.front().Program.Process, child);
        // The surviving file is the last whole write, which may come after the one the parent
        // counted, hence at least, not equal.
        EXPECT_GE(left.front().Session.Log.size(), SessionSamples::Session(writesBeforeKill).Log.size());
        SessionRecovery::Remove(left.front().Path);
        EXPECT_TRUE(std::filesystem::is_empty(directory.Path())) << "no part left beside it";
    }
}

// A second write replaces the first whole. Writing onto a folder must fail with a message that
// starts with the path, touch nothing inside the folder, and leave no part file.
TEST(AtomicFile, AFailedWriteLeavesWhatWasThereAndNoPart) {
    TempDirectory directory;
    const std::string path = directory.File("session.orviksession");
    AtomicFile::Write(path, "first");
    AtomicFile::Write(path, "second");
    std::ifstream file(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "second");

    const std::string folder = directory.File("a folder");
    std::filesystem::create_directory(folder);
    std::ofstream(folder + "/inside") << "kept";
    try {
        AtomicFile::Write(folder, "cannot replace a folder");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        // rfind from position 0 returns 0 only when the message starts with the expected prefix.
        EXPECT_EQ(std::string(error.what()).rfind("The file " + folder + " cannot be written: ", 0),
                  0u)
            << error.what();
    }
    EXPECT_TRUE(std::filesystem::exists(folder + "/inside"));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::PartPath(folder)));
}

} // namespace
