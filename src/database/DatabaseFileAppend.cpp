// Appending a patient: a new index entry, a new record behind the last one, and the count.
#include "database/DatabaseFile.h"
#include "database/PatientRecord.h"
#include "base/UserInterface.h"
#include "patient/Patient.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

using namespace DatabaseFile;
using namespace DatabaseFormat;

namespace {

struct Placement {
    std::int64_t EntryPosition;
    std::int64_t RecordPosition;
};

// The new entry follows the last used one; the new record follows the full extent of the last
// entry's record, deleted or not, once that record proves to be what its entry says it is and to
// lie wholly in the file: a damaged length or a cut-off file would put the new record over the
// last one or behind a gap.
Placement PlaceNewPatient(FileSteps& Steps, const FileFront& Front,
                          const std::vector<IndexEntry>& Entries) {
    const std::int16_t count = Front.Settings.PatientCount;
    Placement placement{IndexEntryPosition(Front.Header.IndexPosition, count + 1),
                        Front.Header.FirstRecordPosition};
    if (!Entries.empty()) {
        const IndexEntry& last = Entries.back();
        const std::int16_t version = Front.Settings.Version;
        const std::vector<std::byte> fixed = ReadRecordStart(Steps, version, last);
        const std::int64_t written = static_cast<std::int64_t>(
            PrefixSize + fixed.size() +
            PatientRecord::RestSize(version, PatientRecord::CommentLength(fixed, version)));
        std::array<std::byte, 1> lastByte{};
        ReadAt(Steps, std::int64_t{last.RecordPosition} + written - 1, lastByte);
        placement.RecordPosition = std::int64_t{last.RecordPosition} + std::abs(last.RecordLength);
    }
    return placement;
}

// A record may only go behind the header, settings and index blocks, and its position must fit
// the index entry; anything else would overwrite the front of the file.
bool LiesBehindTheFront(std::int64_t RecordPosition, std::int64_t RecordSize,
                        const FileFront& Front) {
    const std::int64_t frontEnd =
        std::max({std::int64_t{1} + PrefixSize + HeaderBodySize,
                  std::int64_t{Front.Header.SettingsPosition} + PrefixSize + SettingsBodySize,
                  std::int64_t{Front.Header.IndexPosition} + PrefixSize + IndexBodySize});
    return RecordPosition >= frontEnd &&
           RecordPosition + RecordSize - 1 <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

std::int16_t Patient::AddPatientToFile(const std::string& File) const {
    const std::int32_t recordLength = PatientRecord::GetRecordLength(*this) + PrefixSize;
    if (recordLength > PatientRecord::LargestRecordLength) {
        Ui::ShowWarning("The comments are too long to be stored.");
        return Failure;
    }
    return RunOperation([&] {
        FileSteps steps(File);
        OpenFileForRead(steps, FileAccess::LockKind::Exclusive);
        FileFront front = ReadFront(steps);
        ExpectTagAt(steps, front.Header.IndexPosition, IndexTag);
        const std::vector<IndexEntry> entries = ReadIndex(steps, front);
        if (front.Settings.PatientCount >= IndexCapacity) {
            Ui::ShowWarning(
                "The patient database is full (128 patients). Use Save As to start a new file.");
            return Failure;
        }
        const Placement placement = PlaceNewPatient(steps, front, entries);
        const std::vector<std::byte> record = PatientRecord::Encode(*this, front.Settings.Version);
        const std::int64_t settingsPosition = front.Header.SettingsPosition;
        if (!LiesBehindTheFront(placement.RecordPosition, recordLength, front) ||
            OverlapsARecord(placement.RecordPosition, recordLength, entries) ||
            OverlapsARecord(placement.EntryPosition, IndexEntrySize, entries) ||
            OverlapsARecord(settingsPosition + PrefixSize, SettingsBodySize, entries)) {
            FailDamagedIndex();
        }
        steps.Close();

        if (front.Settings.Version < CurrentVersion) {
            Ui::ShowWarning(
                "Current patient database is old version - please use File... Save As... to save "
                "under new file name before adding or changing patient details");
        }

        // Entry first, record next, count last: an interruption leaves at most an entry beyond
        // the count, which no reader looks at, and every earlier patient as it was.
        steps.OpenForWrite();
        const IndexEntry entry{static_cast<std::int32_t>(placement.RecordPosition),
                               static_cast<std::int16_t>(recordLength)};
        steps.Write(*OffsetOf(placement.EntryPosition), EncodeIndexEntry(entry));
        steps.Write(*OffsetOf(placement.RecordPosition), record);
        ++front.Settings.PatientCount;
        steps.Close();

        steps.OpenForRead();
        ExpectTagAt(steps, settingsPosition, SettingsTag);
        steps.Close();

        steps.OpenForWrite();
        steps.Write(*OffsetOf(settingsPosition + PrefixSize), EncodeSettings(front.Settings));
        steps.Close();
        return Success;
    });
}
