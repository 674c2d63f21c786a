#pragma once

#include "database/DatabaseFormat.h"
#include "database/FileSteps.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The steps that the database operations of Patient share: opening a file for reading, the
// header checks, locating a patient's index entry, and the failure report of a damaged index.
namespace DatabaseFile {

inline constexpr std::int16_t Success = 0;
inline constexpr std::int16_t Failure = -1;

// Runs an operation's body; a reported failure or a step the user gave up gives Failure, a
// passed-on file error leaves as FileError.
template <typename Body> std::int16_t RunOperation(Body&& Operation) {
    try {
        return Operation();
    } catch (const OperationFailed&) {
        return Failure;
    }
}

// Reports a damaged file index and ends the operation.
[[noreturn]] void FailDamagedIndex();

// Opens the file of Steps for reading once a look-up finds it as a regular file, after taking the
// lock Lock on it for the rest of the operation. A file that is not there is reported ("Unable to
// locate file [...]", stop icon) and ends the operation.
void OpenFileForRead(FileSteps& Steps, FileAccess::LockKind Lock);

// Reads Bytes at a 1-based Position. A position below 1, or a read the user skipped, leaves
// nothing to trust: the index is damaged.
void ReadAt(FileSteps& Steps, std::int64_t Position, std::span<std::byte> Bytes);

// Reads the block prefix at Position; a tag other than Tag is a damaged index.
void ExpectTagAt(FileSteps& Steps, std::int64_t Position, std::int16_t Tag);

struct FileFront {
    DatabaseFormat::HeaderBlock Header;
    DatabaseFormat::SettingsBlock Settings;
};

// The header tag and magic, the settings tag and the settings, checked; a patient count outside
// 0 to 128, or a version outside 1 to 4, cannot come from a sound file either.
FileFront ReadFront(FileSteps& Steps);

// The index entries 1 to the patient count of Front, read once the index tag is checked; entries
// that are not consistent (each must start behind the extent of entry 1) are reported as such.
std::vector<DatabaseFormat::IndexEntry> ReadIndex(FileSteps& Steps, const FileFront& Front);

// Reads the prefix and the fixed part of the record of Entry, of the file's Version, and returns
// the fixed part once the record tag and the comment length agree with the entry; a record that
// does not is a damaged index.
std::vector<std::byte> ReadRecordStart(FileSteps& Steps, std::int16_t Version,
                                       const DatabaseFormat::IndexEntry& Entry);

// Opens, reads and checks the front of File and closes it. Failed is 0 on success, -1 after a
// reported failure.
void ReadFileSettings(const std::string& File, DatabaseFormat::SettingsBlock& Settings,
                      std::int16_t& Failed);

// Whether the Length bytes at Position share a byte with the extent of one of Entries: a write
// there would change a record.
bool OverlapsARecord(std::int64_t Position, std::int64_t Length,
                     const std::vector<DatabaseFormat::IndexEntry>& Entries);

struct PatientLocation {
    FileFront Front;
    std::vector<DatabaseFormat::IndexEntry> Entries;
    DatabaseFormat::IndexEntry Entry;
    std::int64_t EntryPosition;
};

// Opens the file of Steps with the lock Lock and finds the index entry of PatientNumber after
// checking the front, the index tag, the number and the consistency of the index. The file stays
// open for reading.
PatientLocation LocatePatient(FileSteps& Steps, std::int16_t PatientNumber,
                              FileAccess::LockKind Lock);

} // namespace DatabaseFile
