// Feeds arbitrary bytes, as a database file, to every operation that reads or marks patients,
// answering every question with Cancel. Nothing may crash, hang, allocate without bound or read
// out of bounds; a passed-on file error is a legitimate outcome.
#include "database/FileError.h"
#include "database/modCommon.h"
#include "patient/Patient.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

class CancelEveryQuestion final : public modCommon::UserInterface {
public:
    CancelEveryQuestion() { modCommon::SetUserInterface(this); }
    ~CancelEveryQuestion() override { modCommon::SetUserInterface(nullptr); }
    std::int16_t MessageBox(const std::string&, std::int16_t, const std::string&) override {
        return modCommon::ButtonCancel;
    }
};

// The one file the inputs are written to, removed when the process ends.
class InputFile {
public:
    InputFile()
        : m_Path((std::filesystem::temp_directory_path() /
                  ("orvik-fuzz-" + std::to_string(::getpid()) + ".dat"))
                     .string()) {}
    ~InputFile() {
        std::error_code ignored;
        std::filesystem::remove(m_Path, ignored);
    }

    const std::string& Write(const std::uint8_t* Data, std::size_t Size) const {
        std::ofstream stream(m_Path, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
        return m_Path;
    }

private:
    std::string m_Path;
};

void RunEveryOperation(const std::string& Path) {
    Patient patient;
    const std::int16_t count = patient.GetNumberOfPatients(Path);
    const auto tryNumber = [&](std::int16_t Number) {
        patient.ReadPatientFromFile(Path, Number);
        patient.DeletePatientFromFile(Path, Number);
        patient.ReadPatientFromFile(Path, Number);
        patient.UnDeletePatientFromFile(Path, Number);
    };
    for (const std::int16_t number : {-32768, -1, 0, 32767}) {
        tryNumber(number);
    }
    for (std::int16_t number = 1; number <= count + 1; ++number) {
        tryNumber(number);
    }
    patient.RestorePatient(Path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const InputFile input;
    const std::string& path = input.Write(Data, Size);
    const CancelEveryQuestion ui;
    try {
        RunEveryOperation(path);
    } catch (const FileError&) {
        // Passed on to the caller by design.
    }
    return 0;
}
