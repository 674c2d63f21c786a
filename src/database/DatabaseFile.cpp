/*
 * Reads and checks the front part of a database file (header, settings and index) and finds
 * patient records in it. Damage is reported, and the operation is ended by throwing
 * OperationFailed, which RunOperation turns into Failure. Each byte read here goes through ReadAt,
 * which maps a 1-based position to an offset. LocatePatient chains the steps in a fixed order:
 * open with a lock, ReadFront, index tag, number check, ReadIndex. It leaves the file open, so the
 * caller can go on to read or write.
 */
#include "database/DatabaseFile.h"

#include "database/PatientRecord.h"
#include "base/UserInterface.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace DatabaseFile {
namespace {

using namespace DatabaseFormat;

// Returns a fixed-size array, so decoders that take spans of exact extent get one. ReadAt throws
// rather than return a partial read.
template <std::size_t Size>
std::array<std::byte, Size> ReadArrayAt(FileSteps& Steps, std::int64_t Position) {
    std::array<std::byte, Size> bytes{};
    ReadAt(Steps, Position, bytes);
    return bytes;
}

// Every entry must start behind the extent of entry 1 (its signed length as stored); only entry 1
// is the reference.
bool IndexIsConsistent(const std::vector<IndexEntry>& Entries) {
    // A count of 0 has no entry 1 to compare against.
    if (Entries.empty()) {
        return true;
    }
    // Example: entry 1 at 805 with length 120 gives firstEnd 925. An entry 2 at 925 passes, and
    // one at 900 fails.
    const std::int64_t firstEnd =
        std::int64_t{Entries.front().RecordPosition} + Entries.front().RecordLength;
    return std::all_of(Entries.begin() + 1, Entries.end(),
                       [&](const IndexEntry& Entry) { return Entry.RecordPosition >= firstEnd; });
}

} // namespace

void FailDamagedIndex() {
    Ui::ShowWarning("Internal error in file index");
    // Callers rely on this throw to make the function noreturn.
    throw OperationFailed{};
}

void OpenFileForRead(FileSteps& Steps, FileAccess::LockKind Lock) {
    const std::string& file = Steps.Path();
    FileAccess::FileFacts facts;
    // The || short-circuits, so an empty path is never looked up. A directory or other non-regular
    // kind counts as missing.
    if (file.empty() || !Steps.LookUp(facts) || facts.Kind != FileAccess::FileKind::RegularFile) {
        Ui::AskUser("Unable to locate file [" + file + "]", Ui::StyleStopOk,
                           Ui::ApplicationTitle);
        throw OperationFailed{};
    }
    // The lock is taken before the file is opened, and it holds for every later step of the same
    // FileSteps.
    Steps.Lock(Lock);
    Steps.OpenForRead();
}

void ReadAt(FileSteps& Steps, std::int64_t Position, std::span<std::byte> Bytes) {
    // A position of 0, such as a zeroed header field, has no offset and is treated as damage.
    const std::optional<std::int64_t> offset = OffsetOf(Position);
    if (!offset || !Steps.Read(*offset, Bytes)) {
        FailDamagedIndex();
    }
}

void ExpectTagAt(FileSteps& Steps, std::int64_t Position, std::int16_t Tag) {
    // Only the tag is compared; the prefix's Length is ignored.
    if (DecodePrefix(ReadArrayAt<PrefixSize>(Steps, Position)).Tag != Tag) {
        FailDamagedIndex();
    }
}

FileFront ReadFront(FileSteps& Steps) {
    FileFront front{};
    ExpectTagAt(Steps, 1, HeaderTag);
    // The header body starts right after the prefix at position 1. It occupies 5 to 20, which is
    // why a new file's settings sit at 21.
    front.Header = DecodeHeader(ReadArrayAt<HeaderBodySize>(Steps, 1 + PrefixSize));
    if (front.Header.Magic != Magic) {
        FailDamagedIndex();
    }
    const std::int64_t settingsPosition = front.Header.SettingsPosition;
    ExpectTagAt(Steps, settingsPosition, SettingsTag);
    front.Settings =
        DecodeSettings(ReadArrayAt<SettingsBodySize>(Steps, settingsPosition + PrefixSize));
    // These bounds must hold before ReadIndex uses PatientCount as a size. A count above 128 would
    // ask first() for more than the 768-byte array holds.
    if (front.Settings.PatientCount < 0 || front.Settings.PatientCount > IndexCapacity ||
        front.Settings.Version < OldestVersion || front.Settings.Version > CurrentVersion) {
        FailDamagedIndex();
    }
    return front;
}

std::vector<IndexEntry> ReadIndex(FileSteps& Steps, const FileFront& Front) {
    const auto count = static_cast<std::size_t>(Front.Settings.PatientCount);
    std::array<std::byte, IndexBodySize> bytes{};
    // Only the used entries are read; entries beyond the count are neither read nor checked.
    // Example: a count of 3 reads 18 bytes from entry 1, which is position 37 in a new file.
    const std::span<std::byte> used = std::span(bytes).first(count * IndexEntrySize);
    ReadAt(Steps, IndexEntryPosition(Front.Header.IndexPosition, 1), used);
    std::vector<IndexEntry> entries;
    entries.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        // subspan then first<6> gives the static extent that DecodeIndexEntry requires.
        entries.push_back(
            DecodeIndexEntry(used.subspan(index * IndexEntrySize).first<IndexEntrySize>()));
    }
    if (!IndexIsConsistent(entries)) {
        // The user sees two warnings: this one naming the file, then the damaged-index one.
        Ui::ShowWarning("Inconsistent index in file " + Steps.Path());
        FailDamagedIndex();
    }
    return entries;
}

bool OverlapsARecord(std::int64_t Position, std::int64_t Length,
                     const std::vector<IndexEntry>& Entries) {
    return std::any_of(Entries.begin(), Entries.end(), [&](const IndexEntry& Entry) {
        const std::int64_t start = Entry.RecordPosition;
        // This is a half-open intersection using the absolute length, so deleted records are
        // protected too. Example: a record at 805 with length 120 covers 805 to 924. Six bytes at
        // 920 give 920 < 925 and 805 < 926, so they overlap.
        return Position < start + std::abs(Entry.RecordLength) && start < Position + Length;
    });
}

std::vector<std::byte> ReadRecordStart(FileSteps& Steps, std::int16_t Version,
                                       const IndexEntry& Entry) {
    const std::int64_t position = Entry.RecordPosition;
    ExpectTagAt(Steps, position, RecordTag);
    // The size of the fixed part depends on the file's version.
    std::vector<std::byte> fixed(PatientRecord::FixedPartSize(Version));
    ReadAt(Steps, position + PrefixSize, fixed);
    // The absolute length lets a deleted entry's record be checked as well.
    if (!PatientRecord::AgreesWithRecordLength(fixed, Version, std::abs(Entry.RecordLength))) {
        FailDamagedIndex();
    }
    return fixed;
}

void ReadFileSettings(const std::string& File, SettingsBlock& Settings, std::int16_t& Failed) {
    Failed = RunOperation([&] {
        FileSteps steps(File);
        OpenFileForRead(steps, FileAccess::LockKind::Shared);
        // Settings is assigned only after every check passes, so on failure it keeps what it held
        // before.
        Settings = ReadFront(steps).Settings;
        steps.Close();
        return Success;
    });
}

PatientLocation LocatePatient(FileSteps& Steps, std::int16_t PatientNumber,
                              FileAccess::LockKind Lock) {
    OpenFileForRead(Steps, Lock);
    const FileFront front = ReadFront(Steps);
    ExpectTagAt(Steps, front.Header.IndexPosition, IndexTag);
    // The number is checked only after ReadFront has bounded PatientCount. A number of 0, or one
    // above the count, is reported as a damaged index.
    if (PatientNumber < 1 || PatientNumber > front.Settings.PatientCount) {
        FailDamagedIndex();
    }
    std::vector<IndexEntry> entries = ReadIndex(Steps, front);
    // The check above keeps PatientNumber - 1 within entries.
    const IndexEntry entry = entries[static_cast<std::size_t>(PatientNumber - 1)];
    // EntryPosition lets the caller rewrite this entry in place.
    return {front, std::move(entries), entry,
            IndexEntryPosition(front.Header.IndexPosition, PatientNumber)};
}

} // namespace DatabaseFile
