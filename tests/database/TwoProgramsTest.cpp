// Two programs appending to one file at once, as a classroom sharing a database does: every
// patient reported saved is in the file afterwards, whole and once.
#include "DatabaseTest.h"

#include "database/PatientRecord.h"
#include "support/FailingFileAccess.h"
#include "support/UsingFileAccess.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <set>

namespace {

constexpr int PatientsPerProgram = 60;

// Patient Number of program Program, with comments of a length of its own so that records of
// different lengths interleave.
Patient Numbered(char Program, int Number) {
    Patient patient;
    patient.SetPatientName(std::string(1, Program) + " " + std::to_string(Number));
    patient.SetComments(std::string(static_cast<std::size_t>(Number % 7) * 3, Program));
    patient.SetLabsThreshSignal(0, static_cast<std::int16_t>(Number));
    patient.SetRcentMaskSlope(2, static_cast<float>(Number) / 8);
    return patient;
}

// A one-way channel between the processes.
class Pipe {
public:
    Pipe() { EXPECT_EQ(::pipe(m_Ends.data()), 0); }
    ~Pipe() {
        for (const int end : m_Ends) {
            ::close(end);
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    void Signal() const {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_Ends[1], &byte, 1);
    }
    // True when a signal came within Milliseconds.
    bool Await(int Milliseconds) const {
        pollfd wait{m_Ends[0], POLLIN, 0};
        char byte = 0;
        return ::poll(&wait, 1, Milliseconds) == 1 && ::read(m_Ends[0], &byte, 1) == 1;
    }

private:
    std::array<int, 2> m_Ends{-1, -1};
};

// The user of a program sharing the file: every question is answered so that the step is
// tried again; the first question about the file being in use is told to the test.
class PatientUser final : public Ui::UserInterface {
public:
    explicit PatientUser(const Pipe* InUse = nullptr) : m_InUse(InUse) {
        Ui::SetUserInterface(this);
    }
    std::int16_t MessageBox(const std::string& Text, std::int16_t, const std::string&) override {
        if (Text == "File is already open" && m_InUse != nullptr) {
            m_InUse->Signal();
            m_InUse = nullptr;
        }
        return Text == "File is already open" ? Ui::ButtonRetry : Ui::ButtonOk;
    }

private:
    const Pipe* m_InUse;
};

// Starts a program that appends the patients of Program to Path and ends with the number of
// appends that failed. Prepare runs in it first.
pid_t StartProgram(
    const std::string& Path, char Program, const std::function<void()>& Prepare = [] {}) {
    const pid_t child = ::fork();
    if (child == 0) {
        Prepare();
        int failed = 0;
        for (int number = 1; number <= PatientsPerProgram; ++number) {
            failed += Numbered(Program, number).AddPatientToFile(Path) != 0 ? 1 : 0;
        }
        ::_exit(failed);
    }
    return child;
}

int ExitCode(pid_t Program) {
    int status = 0;
    ::waitpid(Program, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class TwoPrograms : public DatabaseTest {
protected:
    // Every patient of both programs is in the file once, as it was saved.
    void ExpectEveryPatientOnce() {
        Patient reader;
        ASSERT_EQ(reader.GetNumberOfPatients(Path), 2 * PatientsPerProgram);
        std::set<std::string> names;
        for (std::int16_t number = 1; number <= 2 * PatientsPerProgram; ++number) {
            ASSERT_EQ(reader.ReadPatientFromFile(Path, number), 0) << number;
            std::string name = reader.GetPatientName();
            name.erase(name.find_last_not_of(' ') + 1);
            const char program = name[0];
            const Patient saved = Numbered(program, std::stoi(name.substr(2)));
            EXPECT_EQ(PatientRecord::Encode(reader, 4), PatientRecord::Encode(saved, 4)) << name;
            names.insert(name);
        }
        EXPECT_EQ(names.size(), 2u * PatientsPerProgram);
    }
};

TEST_F(TwoPrograms, AppendingAtOnceLosesNoPatient) {
    MakeFile(0);
    const pid_t first = StartProgram(Path, 'A', [] { static PatientUser user; });
    const pid_t second = StartProgram(Path, 'B', [] { static PatientUser user; });
    EXPECT_EQ(ExitCode(first), 0);
    EXPECT_EQ(ExitCode(second), 0);
    ExpectEveryPatientOnce();
}

// The first program stops with the file read and its placement made, just before it writes;
// the second must wait for it, not take the same place.
TEST_F(TwoPrograms, AProgramHeldBeforeItsFirstWriteKeepsItsPlace) {
    MakeFile(0);
    const Pipe held;
    const Pipe released;
    const Pipe waiting;
    const pid_t first = StartProgram(Path, 'A', [&] {
        static PatientUser user;
        static FailingFileAccess files;
        files.BeforeCall(FailingFileAccess::Step::Write, 1, [&] {
            held.Signal();
            released.Await(-1);
        });
    });
    ASSERT_TRUE(held.Await(10000));
    const pid_t second = StartProgram(Path, 'B', [&] {
        static PatientUser user(&waiting);
        static const std::unique_ptr<FileAccess> impatient =
            MakeSystemFileAccess(std::chrono::milliseconds{100});
        static UsingFileAccess using_(*impatient);
    });
    EXPECT_TRUE(waiting.Await(10000)) << "the second program did not wait for the first";
    released.Signal();
    EXPECT_EQ(ExitCode(first), 0);
    EXPECT_EQ(ExitCode(second), 0);
    ExpectEveryPatientOnce();
}

} // namespace
