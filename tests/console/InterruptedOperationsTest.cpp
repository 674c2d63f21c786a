// Every write operation, interrupted at each of its file steps in turn: by an error the user gives
// up, by a full disk the user passes on, by a crash of the program, and by a power loss at that
// point. Afterwards every file is a database holding either what it held before or what the
// operation was to make of it, and an operation that did not complete was reported.
#include "console/AudiometerMainForm.h"
#include "database/DatabaseFormat.h"
#include "base/FileError.h"
#include "database/FileErrorNumbers.h"
#include "database/PatientRecord.h"
#include "base/UserInterface.h"
#include "support/FailingFileAccess.h"
#include "support/FakeConsoleServices.h"
#include "support/MemoryFileAccess.h"
#include "support/UsingFileAccess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

namespace Number = FileErrorNumbers;

// Answers every box as a user who wants the operation but gives up a failing step, and counts
// the boxes that report a failure. One at a time: it leaves no service installed when it goes.
class GivingUpUser final : public Ui::UserInterface {
public:
    explicit GivingUpUser(std::int16_t DiskFullAnswer = Ui::ButtonNo)
        : m_DiskFullAnswer(DiskFullAnswer) {
        Ui::SetUserInterface(this);
    }
    ~GivingUpUser() override { Ui::SetUserInterface(nullptr); }
    GivingUpUser(const GivingUpUser&) = delete;
    GivingUpUser& operator=(const GivingUpUser&) = delete;

    int Reports() const { return m_Reports; }

    std::int16_t MessageBox(const std::string& Text, std::int16_t Style,
                            const std::string&) override {
        if (Text.ends_with("Are you sure you wish to delete entire filing system?")) {
            return Ui::ButtonYes;
        }
        ++m_Reports;
        switch (Style & 0x0F) {
        case Ui::StyleYesNo:
            return m_DiskFullAnswer;
        case 0x01:
        case 0x05:
            return Ui::ButtonCancel;
        default:
            return Ui::ButtonOk;
        }
    }

private:
    std::int16_t m_DiskFullAnswer;
    int m_Reports = 0;
};

// What a file holds, patient by patient, as the operations read it; "damaged" when reading it
// reported anything.
std::vector<std::string> Contents(MemoryFileAccess Disk, const std::string& Path) {
    if (!Disk.File(Path)) {
        return {"absent"};
    }
    const UsingFileAccess using_(Disk);
    const GivingUpUser user;
    Patient patient;
    const std::int16_t count = patient.GetNumberOfPatients(Path);
    std::vector<std::string> contents{"patients: " + std::to_string(count)};
    for (std::int16_t number = 1; number <= count; ++number) {
        patient.SetPatientName("?");
        patient.ReadPatientFromFile(Path, number);
        const std::vector<std::byte> record = PatientRecord::Encode(patient, 4);
        contents.emplace_back(reinterpret_cast<const char*>(record.data()), record.size());
    }
    return user.Reports() == 0 ? contents : std::vector<std::string>{"damaged"};
}

struct Scene {
    const std::string Directory;
    const std::string Database = Directory + "OrvikData.dat";
    const std::string Copy = Directory + "copy.dat";
    FakeConsoleServices Services{Directory};
};

struct Operation {
    const char* Name;
    std::function<void(MemoryFileAccess&, const Scene&)> Prepare;
    bool ConsoleFirst; // the console is started before the operation, without faults
    // Runs the operation; the console is there when ConsoleFirst. Returns what it reports as
    // its outcome besides the files (the current database file).
    std::function<std::string(Scene&, AudiometerMainForm*)> Run;
};

Patient Named(const std::string& Name, const std::string& Comments = "") {
    Patient patient;
    patient.SetPatientName(Name);
    patient.SetComments(Comments);
    patient.SetLabsThreshSignal(3, static_cast<std::int16_t>(Name.size() * 5));
    return patient;
}

// A database of three patients, the third deleted, and an older file at the copy's place.
void ThreePatients(MemoryFileAccess& Disk, const Scene& Where) {
    const UsingFileAccess using_(Disk);
    const GivingUpUser user;
    Patient().WriteFileIndex(Where.Database);
    for (const Patient& patient : {Named("Anna", "likes tea"), Named("Bert"), Named("Cleo")}) {
        patient.AddPatientToFile(Where.Database);
    }
    Patient().DeletePatientFromFile(Where.Database, 3);
    Named("Old copy").StorePatient(Where.Copy);
}

void NoFiles(MemoryFileAccess&, const Scene&) {}

const std::vector<Operation>& Operations() {
    static const std::vector<Operation> operations{
        {"start-up without a database", NoFiles, false,
         [](Scene& Where, AudiometerMainForm*) {
             return AudiometerMainForm(Where.Services).DatabasePath();
         }},
        {"start-up with a database", ThreePatients, false,
         [](Scene& Where, AudiometerMainForm*) {
             return AudiometerMainForm(Where.Services).DatabasePath();
         }},
        {"append", ThreePatients, false,
         [](Scene& Where, AudiometerMainForm*) {
             return std::to_string(Named("Dora", "new").AddPatientToFile(Where.Database));
         }},
        {"delete", ThreePatients, false,
         [](Scene& Where, AudiometerMainForm*) {
             return std::to_string(Patient().DeletePatientFromFile(Where.Database, 2));
         }},
        {"undelete", ThreePatients, false,
         [](Scene& Where, AudiometerMainForm*) {
             return std::to_string(Patient().UnDeletePatientFromFile(Where.Database, 3));
         }},
        {"create", ThreePatients, false,
         [](Scene& Where, AudiometerMainForm*) {
             return std::to_string(Patient().WriteFileIndex(Where.Database));
         }},
        {"File New", ThreePatients, true,
         [](Scene&, AudiometerMainForm* Console) {
             Console->mnuFileNewClick();
             return Console->DatabasePath();
         }},
        {"Save As over an older file", ThreePatients, true,
         [](Scene& Where, AudiometerMainForm* Console) {
             Where.Services.ChooseFile(Where.Directory, "copy.dat");
             Console->mnuFileSaveAsClick();
             return Console->DatabasePath();
         }},
    };
    return operations;
}

enum class Interruption { GivenUp, PassedOn, Crash };

struct Outcome {
    std::vector<std::string> Database;
    std::vector<std::string> Copy;
    std::string Reported; // what the operation itself gave back
    bool operator==(const Outcome&) const = default;
};

class InterruptedOperations : public ::testing::Test {
protected:
    // Runs Which on a fresh copy of its files; with Fault set, that fault interrupts it at call
    // number Call of the file layer. Counts the calls made and the reports, and gives what a
    // power loss could leave on the disk at the end.
    Outcome RunOnce(const Operation& Which, std::optional<Interruption> Fault, int Call, int& Calls,
                    int& Reports, std::vector<MemoryFileAccess>& PowerLoss) {
        Scene where{Program.Path().string() + "/"};
        MemoryFileAccess disk;
        Which.Prepare(disk, where);
        Outcome outcome;
        {
            const UsingFileAccess using_(disk);
            const GivingUpUser user(Fault == Interruption::PassedOn ? Ui::ButtonYes
                                                                    : Ui::ButtonNo);
            std::unique_ptr<AudiometerMainForm> console;
            if (Which.ConsoleFirst) {
                console = std::make_unique<AudiometerMainForm>(where.Services);
            }
            FailingFileAccess files(disk);
            if (Fault == Interruption::Crash) {
                files.CrashAtCall(Call);
            } else if (Fault) {
                files.FailCall(Call, *Fault == Interruption::PassedOn ? Number::DiskFull
                                                                      : Number::DeviceIoError);
            }
            try {
                outcome.Reported = Which.Run(where, console.get());
            } catch (const FileError&) {
                outcome.Reported = "passed on";
            }
            Calls = files.Calls();
            PowerLoss = disk.AfterPowerLoss(); // at the end of the operation, or where it crashed
            Reports = user.Reports();
        }
        outcome.Database = Contents(disk, where.Database);
        outcome.Copy = Contents(disk, where.Copy);
        return outcome;
    }

    TempDirectory Program;
};

TEST_F(InterruptedOperations, LeaveEveryFileWholeAndAreReported) {
    for (const Operation& operation : Operations()) {
        SCOPED_TRACE(operation.Name);
        int calls = 0;
        int reports = 0;
        std::vector<MemoryFileAccess> powerLoss;
        const Outcome completed = RunOnce(operation, std::nullopt, 0, calls, reports, powerLoss);
        ASSERT_EQ(reports, 0);
        const int stepsOfOperation = calls;
        ASSERT_GT(stepsOfOperation, 0);
        std::vector<std::string> unchangedDatabase;
        std::vector<std::string> unchangedCopy;
        {
            Scene where{Program.Path().string() + "/"};
            MemoryFileAccess disk;
            operation.Prepare(disk, where);
            unchangedDatabase = Contents(disk, where.Database);
            unchangedCopy = Contents(disk, where.Copy);
        }
        const auto isWhole =
            [&](const std::vector<std::string>& Now, const std::vector<std::string>& Before,
                const std::vector<std::string>& After) { return Now == Before || Now == After; };
        // A copy that passed over a patient it could not read holds the others, in order, and
        // does not become current.
        const auto isCopyOfTheReadable = [&](const std::vector<std::string>& Copy,
                                             const Outcome& Now) {
            return Now.Reported != completed.Reported && Copy.size() > 1 &&
                   std::includes(completed.Copy.begin() + 1, completed.Copy.end(), Copy.begin() + 1,
                                 Copy.end(), [&](const std::string& A, const std::string& B) {
                                     return std::find(completed.Copy.begin(), completed.Copy.end(),
                                                      A) < std::find(completed.Copy.begin(),
                                                                     completed.Copy.end(), B);
                                 });
        };

        for (const Interruption fault :
             {Interruption::GivenUp, Interruption::PassedOn, Interruption::Crash}) {
            for (int call = 1; call <= stepsOfOperation; ++call) {
                SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault)) + " at call " +
                             std::to_string(call));
                std::vector<MemoryFileAccess> afterPowerLoss;
                const Outcome outcome =
                    RunOnce(operation, fault, call, calls, reports, afterPowerLoss);
                EXPECT_TRUE(isWhole(outcome.Database, unchangedDatabase, completed.Database));
                EXPECT_TRUE(isWhole(outcome.Copy, unchangedCopy, completed.Copy) ||
                            isCopyOfTheReadable(outcome.Copy, outcome));
                if (fault != Interruption::Crash && outcome != completed) {
                    EXPECT_GT(reports + (outcome.Reported == "passed on" ? 1 : 0), 0)
                        << "an operation that did not complete was not reported";
                }
                const Scene where{Program.Path().string() + "/"};
                for (const MemoryFileAccess& disk : afterPowerLoss) {
                    EXPECT_TRUE(isWhole(Contents(disk, where.Database), unchangedDatabase,
                                        completed.Database))
                        << "after a power loss";
                    const std::vector<std::string> copy = Contents(disk, where.Copy);
                    EXPECT_TRUE(isWhole(copy, unchangedCopy, completed.Copy) ||
                                isCopyOfTheReadable(copy, outcome))
                        << "after a power loss";
                }
            }
        }
    }
}

} // namespace
