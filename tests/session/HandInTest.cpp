// Hand-ins into a folder the class shares: named after trainee, patient and code, never written
// over another, and whole or absent, whatever stops the writer and whoever hands in beside it.
#include "session/HandIn.h"
#include "SessionSamples.h"
#include "database/FileErrorNumbers.h"
#include "session/SessionFile.h"
#include "session/SessionJson.h"
#include "support/FailingFileAccess.h"
#include "support/MemoryFileAccess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Step = FailingFileAccess::Step;

// Copies the text's characters as bytes, for comparing file contents.
std::vector<std::byte> Bytes(std::string_view Text) {
    const auto* begin = reinterpret_cast<const std::byte*>(Text.data());
    return {begin, begin + Text.size()};
}

// Returns the sample session with its trainee, patient and exam code replaced, these being the
// three parts of a hand-in's name.
SessionRecord Exam(std::string Trainee, std::string Patient, std::optional<std::string> Code) {
    SessionRecord session = SessionSamples::Session();
    session.Trainee = std::move(Trainee);
    session.PatientName = std::move(Patient);
    session.ExamCode = std::move(Code);
    return session;
}

// Collects the names into a sorted set, so comparisons ignore the order of the listing.
std::set<std::string> NamesIn(const std::filesystem::path& Folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(HandIn, TheFileNameIsTraineePatientAndCodeInCharactersEveryFileSystemTakes) {
    struct Case {
        const char* Trainee;
        const char* Patient;
        std::optional<std::string> Code;
        const char* Expected;
    };
    const std::array cases{
        Case{"Ana Trainee, s1234", "Mrs A", "SPRING-1", "Ana Trainee, s1234-Mrs A-SPRING-1"},
        Case{"", "Mrs A", "SPRING-1", "unnamed-Mrs A-SPRING-1"},
        Case{"a/b\\c:d", "*?\"<>|", "X", "a_b_c_d-______-X"},
        Case{"tab\there\n", "bell\a\x7f", "X", "tab_here_-bell__-X"},
        Case{".hidden", "Mrs A", "X", "_hidden-Mrs A-X"},
        Case{"Zoë Ångström", "Mr B", std::nullopt, "Zoë Ångström-Mr B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HandIn::FileName(Exam(c.Trainee, c.Patient, c.Code)),
                  std::string(c.Expected) + ".orviksession");
    }
}

TEST(HandIn, AnotherHandInOfTheSameNameIsNumberedAndNoneIsReplaced) {
    const TempDirectory folder;
    const std::string stem = "Ana-Mrs A-SPRING-1";
    std::vector<SessionRecord> handedIn;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SessionRecord session = Exam("Ana", "Mrs A", "SPRING-1");
        // Without distinct seeds the three records would be equal, and the reads below could not
        // tell which file holds which.
        session.Seed = seed; // to tell them apart
        handedIn.push_back(session);
    }
    const std::array<std::string, 3> names{stem + ".orviksession", stem + "-2.orviksession",
                                           stem + "-3.orviksession"};
    for (std::size_t i = 0; i < handedIn.size(); ++i) {
        // The first hand-in takes the plain name and later ones take the next free number from 2.
        // Write returns the path it used.
        EXPECT_EQ(HandIn::Write(folder.Path(), handedIn[i]), folder.Path() / names[i]);
    }
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>(names.begin(), names.end()))
        << "no part is left";
    for (std::size_t i = 0; i < handedIn.size(); ++i) {
        // Each numbered file holds the record written under it, so none was replaced.
        EXPECT_EQ(SessionFile::Open(folder.Path() / names[i]), handedIn[i]);
    }
}

TEST(HandIn, AFileThatIsNotAHandInIsKeptAsItWas) {
    const TempDirectory folder;
    const SessionRecord session = Exam("Ana", "Mrs A", "SPRING-1");
    const std::string taken = folder.File(HandIn::FileName(session));
    TempDirectory::WriteBytes(taken, Bytes("the tutor's notes"));
    // The name is already taken by a file that is not a hand-in, so the next number, -2, is used
    // and the tutor's notes stay byte for byte.
    EXPECT_EQ(HandIn::Write(folder.Path(), session).filename(),
              "Ana-Mrs A-SPRING-1-2.orviksession");
    EXPECT_EQ(TempDirectory::ReadBytes(taken), Bytes("the tutor's notes"));
}

TEST(HandIn, AFailureSaysWhichFolderAndWhyAndLeavesNothing) {
    MemoryFileAccess disk;
    FailingFileAccess files(disk);
    // Every CreateNew fails with permission denied, so no file can be made.
    files.FailAlways(Step::CreateNew, FileErrorNumbers::PermissionDenied);
    try {
        HandIn::Write("/class", Exam("Ana", "Mrs A", "X"));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& Error) {
        EXPECT_EQ(std::string(Error.what()),
                  "The hand-in cannot be written to the folder /class: permission denied.");
    }
    EXPECT_TRUE(disk.Paths().empty());
}

// Where the file system offers no links, or neither links nor a rename that keeps what is there,
// the next way is taken.
enum class FileSystem { WithLinks, RenameOnly, CreateOnly };

// Error fails the chosen file-layer call with a device I/O error, while Crash hands that call
// number to CrashAtCall.
enum class Interruption { Error, Crash };

const std::string Folder = "/class";
// Earlier already holds the plain name, so a new hand-in must land at Numbered, the -2 name.
const std::string Earlier = Folder + "/Ana-Mrs A-X.orviksession";
const std::string Numbered = Folder + "/Ana-Mrs A-X-2.orviksession";

struct Outcome {
    MemoryFileAccess Disk;
    // Counts the file-layer calls the run made; an uninterrupted run's count bounds the sweep
    // below.
    int Calls = 0;
    std::optional<Step> Failed; // the step the interruption hit
};

// An earlier hand-in of the same name on the disk, and the hand-in run with the interruption at
// call Call of the file layer (none where Call is 0).
Outcome Interrupted(FileSystem Kind, Interruption How, int Call) {
    Outcome outcome;
    outcome.Disk.SetFile(Earlier, Bytes("the earlier hand-in"));
    FailingFileAccess files(outcome.Disk);
    // Without links, every link-if-absent call reports the feature unavailable. CreateOnly also
    // loses rename-if-absent, leaving only creation in place.
    if (Kind != FileSystem::WithLinks) {
        files.FailAlways(Step::LinkIfAbsent, FileErrorNumbers::FeatureUnavailable);
    }
    if (Kind == FileSystem::CreateOnly) {
        files.FailAlways(Step::RenameIfAbsent, FileErrorNumbers::FeatureUnavailable);
    }
    if (Call > 0 && How == Interruption::Crash) {
        files.CrashAtCall(Call);
    } else if (Call > 0) {
        files.FailCall(Call, FileErrorNumbers::DeviceIoError);
    }
    // An interrupted hand-in may throw, and what it leaves on the disk is what gets checked.
    try {
        HandIn::Write(Folder, Exam("Ana", "Mrs A", "X"));
    } catch (const std::runtime_error&) {
    }
    outcome.Calls = files.Calls();
    // Calls count from 1 and the log counts from 0. A call number beyond those made hit nothing,
    // so Failed stays empty.
    if (Call > 0 && Call <= outcome.Calls) {
        outcome.Failed = files.Log()[static_cast<std::size_t>(Call - 1)];
    }
    return outcome;
}

class HandInInterrupted : public testing::TestWithParam<FileSystem> {};

TEST_P(HandInInterrupted, AtAnyStepLeavesTheEarlierHandInAndTheNewOneWholeOrNotAtAll) {
    const std::vector<std::byte> whole = Bytes(SessionJson::Write(Exam("Ana", "Mrs A", "X")));
    // Call 0 interrupts nothing, so this is the baseline. It must leave exactly the two files,
    // with Numbered listed first because - sorts before ., and Numbered must hold the whole JSON
    // text. Its call count bounds the sweep.
    const Outcome done = Interrupted(GetParam(), Interruption::Error, 0);
    ASSERT_EQ(done.Disk.Paths(), (std::vector<std::string>{Numbered, Earlier}));
    ASSERT_EQ(done.Disk.File(Numbered), whole);
    // Written in place, as the last resort, a crash can leave a part under the final name.
    const std::vector<Interruption> interruptions =
        GetParam() == FileSystem::CreateOnly
            ? std::vector{Interruption::Error}
            : std::vector{Interruption::Error, Interruption::Crash};
    for (const Interruption how : interruptions) {
        for (int call = 1; call <= done.Calls; ++call) {
            SCOPED_TRACE(testing::Message() << (how == Interruption::Crash ? "crash" : "error")
                                            << " at call " << call);
            const Outcome outcome = Interrupted(GetParam(), how, call);
            // These are the states the disk could show after a power loss. In each, the earlier
            // hand-in must be unchanged and the new one absent or whole.
            for (const MemoryFileAccess& afterPowerLoss : outcome.Disk.AfterPowerLoss()) {
                EXPECT_EQ(afterPowerLoss.File(Earlier), Bytes("the earlier hand-in"));
                const auto handedIn = afterPowerLoss.File(Numbered);
                EXPECT_TRUE(!handedIn || *handedIn == whole);
            }
            // After an error no other path may be left, except where the error hit a Delete, which
            // is exempt from this check.
            if (how == Interruption::Error && outcome.Failed != Step::Delete) {
                for (const std::string& path : outcome.Disk.Paths()) {
                    EXPECT_TRUE(path == Earlier || path == Numbered) << path << " is left";
                }
            }
        }
    }
}

// Indexes by the enum's value, so the names must follow its declared order.
std::string NameOf(const testing::TestParamInfo<FileSystem>& Info) {
    constexpr std::array names{"WithLinks", "RenameOnly", "CreateOnly"};
    return names[static_cast<std::size_t>(Info.param)];
}

INSTANTIATE_TEST_SUITE_P(HandIn, HandInInterrupted,
                         testing::Values(FileSystem::WithLinks, FileSystem::RenameOnly,
                                         FileSystem::CreateOnly),
                         NameOf);

// Two trainees' programs, on machines of their own, hand in the same name into the same folder
// at the same moment: each file is whole and neither replaces the other.
TEST(HandIn, TwoProgramsHandingInTheSameNameAtOnceKeepBothFilesWhole) {
    // The race may go either way, so it runs 40 times, each time in a fresh folder.
    constexpr int Rounds = 40;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const TempDirectory folder;
        std::array<SessionRecord, 2> sessions{Exam("Ana", "Mrs A", "X"), Exam("Ana", "Mrs A", "X")};
        sessions[0].Seed = 1;
        sessions[1].Seed = 2;
        int start[2];
        // The pipe acts as a start gate: a child's read blocks until every write end is closed,
        // and then returns 0.
        ASSERT_EQ(::pipe(start), 0);
        std::array<pid_t, 2> children{};
        for (std::size_t i = 0; i < children.size(); ++i) {
            children[i] = ::fork();
            ASSERT_GE(children[i], 0);
            // In the child, its copy of the write end must be closed first, or its own read would
            // never see the end of the pipe.
            if (children[i] == 0) {
                ::close(start[1]);
                char go = 0;
                // Both wait for the pipe to close, and start together.
                const bool started = ::read(start[0], &go, 1) == 0;
                // _exit runs no atexit handlers and flushes no streams in the forked copy. Status
                // 2 means the gate did not end with end-of-file, and 1 means Write threw.
                try {
                    HandIn::Write(folder.Path(), sessions[i]);
                    ::_exit(started ? 0 : 2);
                } catch (...) {
                    ::_exit(1);
                }
            }
        }
        ::close(start[0]);
        ::close(start[1]);
        // Both children were forked before the parent closed its ends, which opened the gate for
        // both at once. Each must exit with 0.
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const std::set<std::string> names{"Ana-Mrs A-X.orviksession", "Ana-Mrs A-X-2.orviksession"};
        ASSERT_EQ(NamesIn(folder.Path()), names);
        std::set<std::uint32_t> seeds;
        for (const std::string& name : names) {
            SessionRecord read = SessionFile::Open(folder.Path() / name);
            seeds.insert(read.Seed);
            // With the seed set aside, every file equals the sample, and the collected seeds show
            // that one file came from each child.
            read.Seed = sessions[0].Seed;
            EXPECT_EQ(read, sessions[0]);
        }
        EXPECT_EQ(seeds, (std::set<std::uint32_t>{1, 2})) << "one file of each";
    }
}

} // namespace
