// Counting the patients of a database file and reading them.
#include "database/DatabaseFile.h"
#include "database/DeletedPatient.h"
#include "database/PatientRecord.h"
#include "base/UserInterface.h"
#include "patient/Patient.h"

#include <optional>
#include <vector>

using namespace DatabaseFile;

namespace {

// Reads the record of Entry from the open file of Steps into Subject. The whole record is read
// before any of it reaches the patient, so a record that cannot be read whole leaves the patient
// as it was; a deleted patient only has its name.
void ReadRecord(FileSteps& Steps, std::int16_t Version, const DatabaseFormat::IndexEntry& Entry,
                Patient& Subject) {
    if (Entry.RecordLength <= 0) {
        Subject.SetPatientName(DeletedPatientName);
        return;
    }
    const std::int64_t position = Entry.RecordPosition;
    const std::vector<std::byte> fixed = ReadRecordStart(Steps, Version, Entry);
    std::vector<std::byte> rest(
        PatientRecord::RestSize(Version, PatientRecord::CommentLength(fixed, Version)));
    ReadAt(Steps, position + DatabaseFormat::PrefixSize + std::ssize(fixed), rest);
    PatientRecord::Decode(fixed, rest, Version, Subject);
}

} // namespace

std::int16_t Patient::GetNumberOfPatients(const std::string& File) const {
    DatabaseFormat::SettingsBlock settings{};
    std::int16_t failed = Success;
    ReadFileSettings(File, settings, failed);
    if (failed != Success) {
        Ui::ShowWarning("Error reading database file header");
        return 0;
    }
    return settings.PatientCount;
}

std::int16_t Patient::ReadPatientFromFile(const std::string& File, std::int16_t PatientNumber) {
    return RunOperation([&] {
        FileSteps steps(File);
        const PatientLocation location =
            LocatePatient(steps, PatientNumber, FileAccess::LockKind::Shared);
        ReadRecord(steps, location.Front.Settings.Version, location.Entry, *this);
        steps.Close();
        return Success;
    });
}

void Patient::ReadEachPatientFromFile(
    const std::string& File, std::int16_t Count,
    const std::function<void(std::int16_t PatientNumber, std::int16_t Status)>& Read) {
    if (Count < 1) {
        return;
    }
    // Patient 1 is read as ReadPatientFromFile reads it, leaving the file open for the others.
    std::optional<FileSteps> steps(std::in_place, File);
    std::optional<PatientLocation> first;
    const std::int16_t firstStatus = RunOperation([&] {
        first = LocatePatient(*steps, 1, FileAccess::LockKind::Shared);
        ReadRecord(*steps, first->Front.Settings.Version, first->Entry, *this);
        return Success;
    });
    if (!first) {
        // The file's front or index failed, and has been reported: each patient on its own then
        // meets and reports the same, as it would alone.
        steps.reset();
        Read(1, firstStatus);
        for (std::int16_t number = 2; number <= Count; ++number) {
            Read(number, ReadPatientFromFile(File, number));
        }
        return;
    }
    Read(1, firstStatus);
    const DatabaseFormat::SettingsBlock& settings = first->Front.Settings;
    for (std::int16_t number = 2; number <= Count; ++number) {
        Read(number, RunOperation([&] {
                 if (number > settings.PatientCount) {
                     FailDamagedIndex();
                 }
                 ReadRecord(*steps, settings.Version,
                            first->Entries[static_cast<std::size_t>(number - 1)], *this);
                 return Success;
             }));
    }
    RunOperation([&] { return steps->Close() ? Success : Failure; });
}

std::int16_t Patient::RestorePatient(const std::string& File) {
    DatabaseFormat::SettingsBlock settings{};
    std::int16_t failed = Success;
    ReadFileSettings(File, settings, failed);
    if (failed != Success || settings.PatientCount != 1) {
        return Failure;
    }
    return ReadPatientFromFile(File, 1);
}
