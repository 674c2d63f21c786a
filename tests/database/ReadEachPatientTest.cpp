// Reading every patient of a file in one operation tells the same as reading them one by one:
// the same status and patient after each read, and the same boxes at the same points, whatever
// the damage.
#include "HandMadeFiles.h"

#include "base/UserInterface.h"
#include "patient/Patient.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace HandMadeFiles;

// Answers Cancel to every question and writes each box into the log the reads write to, so that
// the order of boxes and reads shows.
class LoggingUserInterface final : public Ui::UserInterface {
public:
    explicit LoggingUserInterface(std::vector<std::string>& Log) : m_Log(Log) {
        Ui::SetUserInterface(this);
    }
    ~LoggingUserInterface() override { Ui::SetUserInterface(nullptr); }
    LoggingUserInterface(const LoggingUserInterface&) = delete;
    LoggingUserInterface& operator=(const LoggingUserInterface&) = delete;

    std::int16_t MessageBox(const std::string& Text, std::int16_t, const std::string&) override {
        m_Log.push_back("box: " + Text);
        return Ui::ButtonCancel;
    }

private:
    std::vector<std::string>& m_Log;
};

std::string Read(std::int16_t Number, std::int16_t Status, const Patient& Reader) {
    return "patient " + std::to_string(Number) + ": " + std::to_string(Status) + " " +
           Reader.GetPatientName() + " " + std::to_string(Reader.GetLabsThreshSignal(0));
}

// Patients of four records of 560 bytes from position 805, each with its own threshold.
constexpr std::size_t RecordOffset(int Number) {
    return 804 + static_cast<std::size_t>(Number - 1) * 560;
}

struct Damage {
    const char* What;
    std::function<void(std::vector<std::byte>&)> Apply;
};

const std::vector<Damage> Damages{
    {"none", [](auto&) {}},
    {"second patient deleted", [](auto& Image) { PutInt16(Image, EntryOffset(2) + 4, -560); }},
    {"tag of the second record", [](auto& Image) { PutInt16(Image, RecordOffset(2), 0); }},
    {"tags of the first and third records",
     [](auto& Image) {
         PutInt16(Image, RecordOffset(1), 0);
         PutInt16(Image, RecordOffset(3), 0);
     }},
    {"last record cut short", [](auto& Image) { Image.resize(Image.size() - 10); }},
    {"version", [](auto& Image) { PutInt16(Image, VersionOffset, 5); }},
    {"entry inside the first record", [](auto& Image) { PutInt32(Image, EntryOffset(3), 900); }},
};

class ReadEachPatient : public ::testing::Test {
protected:
    void MakeFile() const {
        std::filesystem::remove(Path);
        ASSERT_EQ(Patient().WriteFileIndex(Path), 0);
        for (int number = 1; number <= 4; ++number) {
            Patient patient;
            patient.SetPatientName("Patient " + std::to_string(number));
            patient.SetLabsThreshSignal(0, static_cast<std::int16_t>(10 * number));
            ASSERT_EQ(patient.AddPatientToFile(Path), 0);
        }
    }

    TempDirectory Directory;
    const std::string Path = Directory.File("OrvikData.dat");
};

TEST_F(ReadEachPatient, TellsWhatReadingThemOneByOneTells) {
    for (const Damage& damage : Damages) {
        SCOPED_TRACE(damage.What);
        MakeFile();
        std::vector<std::byte> image = TempDirectory::ReadBytes(Path);
        damage.Apply(image);
        TempDirectory::WriteBytes(Path, image);
        // One more than the file holds: a number beyond its index.
        constexpr std::int16_t Count = 5;

        std::vector<std::string> oneByOne;
        {
            LoggingUserInterface ui(oneByOne);
            Patient reader;
            for (std::int16_t number = 1; number <= Count; ++number) {
                const std::int16_t status = reader.ReadPatientFromFile(Path, number);
                oneByOne.push_back(Read(number, status, reader));
            }
        }
        std::vector<std::string> together;
        {
            LoggingUserInterface ui(together);
            Patient reader;
            reader.ReadEachPatientFromFile(Path, Count,
                                           [&](std::int16_t Number, std::int16_t Status) {
                                               together.push_back(Read(Number, Status, reader));
                                           });
        }
        EXPECT_EQ(together, oneByOne);
        EXPECT_EQ(TempDirectory::ReadBytes(Path), image);
    }
}

} // namespace
