// Counting the patients of a database file and reading one of them.
#include "database/DatabaseFile.h"
#include "database/DeletedPatient.h"
#include "database/PatientRecord.h"
#include "database/modCommon.h"
#include "patient/Patient.h"

#include <vector>

using namespace DatabaseFile;

std::int16_t Patient::GetNumberOfPatients(const std::string& File) const {
    DatabaseFormat::SettingsBlock settings{};
    std::int16_t failed = Success;
    ReadFileSettings(File, settings, failed);
    if (failed != Success) {
        modCommon::ShowWarning("Error reading database file header");
        return 0;
    }
    return settings.PatientCount;
}

std::int16_t Patient::ReadPatientFromFile(const std::string& File, std::int16_t PatientNumber) {
    return RunOperation([&] {
        FileSteps steps(File);
        const PatientLocation location =
            LocatePatient(steps, PatientNumber, FileAccess::LockKind::Shared);
        if (location.Entry.RecordLength <= 0) {
            SetPatientName(DeletedPatientName);
            steps.Close();
            return Success;
        }

        // The whole record is read before any of it reaches the patient, so a record that
        // cannot be read whole leaves the patient as it was.
        const std::int16_t version = location.Front.Settings.Version;
        const std::int64_t position = location.Entry.RecordPosition;
        const std::vector<std::byte> fixed = ReadRecordStart(steps, version, location.Entry);
        std::vector<std::byte> rest(
            PatientRecord::RestSize(version, PatientRecord::CommentLength(fixed, version)));
        ReadAt(steps, position + DatabaseFormat::PrefixSize + std::ssize(fixed), rest);

        PatientRecord::Decode(fixed, rest, version, *this);
        steps.Close();
        return Success;
    });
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
