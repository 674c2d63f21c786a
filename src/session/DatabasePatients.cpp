/*
 * Reads patients from a database file through Patient's own methods, walking record numbers from 1
 * to the stored count and skipping records whose unpadded name is the deleted marker. List and
 * Find share that walk through ForEachLive, and Visit's return value stops it early. Read goes
 * straight to one number without the deleted check. A missing file gives an empty result, not an
 * error.
 */
#include "session/DatabasePatients.h"

#include "console/PatientName.h"
#include "database/DeletedPatient.h"
#include "database/FilePaths.h"

namespace DatabasePatients {

namespace {

// Calls Visit with each live patient of the file and its number until Visit returns true.
template <typename Visitor> void ForEachLive(const std::string& DatabasePath, Visitor Visit) {
    if (!FilePaths::FileExists(DatabasePath)) {
        return;
    }
    // One Patient is reused for every record, and each read overwrites it, so Visit must copy
    // whatever it keeps.
    Patient patient;
    const std::int16_t count = patient.GetNumberOfPatients(DatabasePath);
    for (std::int16_t number = 1; number <= count; ++number) {
        // A failed read ends the walk, so List returns only the records before it.
        if (patient.ReadPatientFromFile(DatabasePath, number) != 0) {
            return;
        }
        if (UnpaddedName(patient) != DeletedPatientName && Visit(number, patient)) {
            return;
        }
    }
}

} // namespace

std::vector<Entry> List(const std::string& DatabasePath) {
    std::vector<Entry> entries;
    ForEachLive(DatabasePath, [&](std::int16_t Number, const Patient& Listed) {
        entries.push_back({Number, UnpaddedName(Listed), Listed.GetProtected()});
        return false;
    });
    return entries;
}

// Unlike List and Find, this returns a deleted record too, since the name is not checked.
std::optional<Patient> Read(const std::string& DatabasePath, std::int16_t Number) {
    Patient patient;
    if (!FilePaths::FileExists(DatabasePath) ||
        patient.ReadPatientFromFile(DatabasePath, Number) != 0) {
        return std::nullopt;
    }
    return patient;
}

std::optional<Patient> Find(const std::string& DatabasePath, const std::string& Name,
                            std::int32_t CheckNumber) {
    std::optional<Patient> found;
    ForEachLive(DatabasePath, [&](std::int16_t, const Patient& Candidate) {
        // Both the name and the check number must match; setting found makes the visitor return
        // true, which stops at the first match.
        if (UnpaddedName(Candidate) == Name && Candidate.GetCheckNumber() == CheckNumber) {
            found = Candidate;
        }
        return found.has_value();
    });
    return found;
}

} // namespace DatabasePatients
