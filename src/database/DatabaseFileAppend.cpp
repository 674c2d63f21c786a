// Appending a patient: a new index entry, a new record behind the last one, and the count.
#include "database/DatabaseFile.h"
#include "database/PatientRecord.h"
#include "database/modCommon.h"
#include "patient/Patient.h"

#include <algorithm>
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
// entry's record, deleted or not.
Placement PlaceNewPatient(FileSteps& Steps, const FileFront& Front) {
    const std::int32_t indexPosition = Front.Header.IndexPosition;
    const std::int16_t count = Front.Settings.PatientCount;
    Placement placement{IndexEntryPosition(indexPosition, count + 1),
                        Front.Header.FirstRecordPosition};
    if (count > 0) {
        const IndexEntry last = ReadIndexEntryAt(Steps, IndexEntryPosition(indexPosition, count));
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
        modCommon::ShowWarning("The comments are too long to be stored.");
        return Failure;
    }
    return RunOperation([&] {
        FileSteps steps(File);
        OpenFileForRead(steps, FileAccess::LockKind::Exclusive);
        FileFront front = ReadFront(steps);
        ExpectTagAt(steps, front.Header.IndexPosition, IndexTag);
        if (front.Settings.PatientCount >= IndexCapacity) {
            modCommon::ShowWarning(
                "The patient database is full (128 patients). Use Save As to start a new file.");
            return Failure;
        }
        const Placement placement = PlaceNewPatient(steps, front);
        const std::vector<std::byte> record = PatientRecord::Encode(*this, front.Settings.Version);
        if (!LiesBehindTheFront(placement.RecordPosition, std::ssize(record), front)) {
            FailDamagedIndex();
        }
        steps.Close();

        if (front.Settings.Version < CurrentVersion) {
            modCommon::ShowWarning(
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

        const std::int64_t settingsPosition = front.Header.SettingsPosition;
        steps.OpenForRead();
        ExpectTagAt(steps, settingsPosition, SettingsTag);
        steps.Close();

        steps.OpenForWrite();
        steps.Write(*OffsetOf(settingsPosition + PrefixSize), EncodeSettings(front.Settings));
        steps.Close();
        return Success;
    });
}
