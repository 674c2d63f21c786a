// Marking a patient deleted and undeleted: the sign of its index entry's record length.
#include "database/DatabaseFile.h"
#include "patient/Patient.h"

#include <limits>
#include <optional>

using namespace DatabaseFile;

namespace {

// The record length an entry gets, or nothing when the patient is not in the state to change.
using Marking = std::optional<std::int16_t> (*)(std::int16_t RecordLength);

std::optional<std::int16_t> Deleted(std::int16_t RecordLength) {
    if (RecordLength <= 0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(-RecordLength);
}

std::optional<std::int16_t> Undeleted(std::int16_t RecordLength) {
    if (RecordLength >= 0) {
        return std::nullopt;
    }
    if (RecordLength == std::numeric_limits<std::int16_t>::min()) {
        // No record this program writes is that long; the length has no positive counterpart.
        FailDamagedIndex();
    }
    return static_cast<std::int16_t>(-RecordLength);
}

std::int16_t MarkPatient(const std::string& File, std::int16_t PatientNumber, Marking Mark) {
    return RunOperation([&] {
        FileSteps steps(File);
        const PatientLocation location =
            LocatePatient(steps, PatientNumber, FileAccess::LockKind::Exclusive);
        const std::optional<std::int16_t> length = Mark(location.Entry.RecordLength);
        if (length) {
            // A record that does not agree with its entry is damage, not a patient to mark, and
            // an entry that lies in a record's extent is not to be written.
            ReadRecordStart(steps, location.Front.Settings.Version, location.Entry);
            if (OverlapsARecord(location.EntryPosition, DatabaseFormat::IndexEntrySize,
                                location.Entries)) {
                FailDamagedIndex();
            }
        }
        steps.Close();
        if (!length) {
            return Failure;
        }
        steps.OpenForWrite();
        const DatabaseFormat::IndexEntry marked{location.Entry.RecordPosition, *length};
        steps.Write(*DatabaseFormat::OffsetOf(location.EntryPosition),
                    DatabaseFormat::EncodeIndexEntry(marked));
        steps.Close();
        return Success;
    });
}

} // namespace

std::int16_t Patient::DeletePatientFromFile(const std::string& File,
                                            std::int16_t PatientNumber) const {
    return MarkPatient(File, PatientNumber, &Deleted);
}

std::int16_t Patient::UnDeletePatientFromFile(const std::string& File,
                                              std::int16_t PatientNumber) const {
    return MarkPatient(File, PatientNumber, &Undeleted);
}
