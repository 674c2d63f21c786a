#include "database/DatabaseFile.h"

#include "database/modCommon.h"

#include <array>
#include <vector>

namespace DatabaseFile {
namespace {

using namespace DatabaseFormat;

template <std::size_t Size>
std::array<std::byte, Size> ReadArrayAt(FileSteps& Steps, std::int64_t Position) {
    std::array<std::byte, Size> bytes{};
    ReadAt(Steps, Position, bytes);
    return bytes;
}

// Every entry must start behind the extent of entry 1 (its signed length as stored); only entry 1
// is the reference.
bool IndexIsConsistent(std::span<const std::byte> Entries) {
    const auto entryAt = [&](std::size_t Index) {
        return DecodeIndexEntry(Entries.subspan(Index * IndexEntrySize).first<IndexEntrySize>());
    };
    const IndexEntry first = entryAt(0);
    const std::int64_t firstEnd = std::int64_t{first.RecordPosition} + first.RecordLength;
    for (std::size_t index = 1; index < Entries.size() / IndexEntrySize; ++index) {
        if (entryAt(index).RecordPosition < firstEnd) {
            return false;
        }
    }
    return true;
}

} // namespace

void FailDamagedIndex() {
    modCommon::ShowWarning("Internal error in file index");
    throw OperationFailed{};
}

void OpenFileForRead(FileSteps& Steps, FileAccess::LockKind Lock) {
    const std::string& file = Steps.Path();
    FileAccess::FileFacts facts;
    if (file.empty() || !Steps.LookUp(facts) || facts.Kind != FileAccess::FileKind::RegularFile) {
        modCommon::AskUser("Unable to locate file [" + file + "]", modCommon::StyleStopOk,
                           modCommon::ApplicationTitle);
        throw OperationFailed{};
    }
    Steps.Lock(Lock);
    Steps.OpenForRead();
}

void ReadAt(FileSteps& Steps, std::int64_t Position, std::span<std::byte> Bytes) {
    const std::optional<std::int64_t> offset = OffsetOf(Position);
    if (!offset || !Steps.Read(*offset, Bytes)) {
        FailDamagedIndex();
    }
}

void ExpectTagAt(FileSteps& Steps, std::int64_t Position, std::int16_t Tag) {
    if (DecodePrefix(ReadArrayAt<PrefixSize>(Steps, Position)).Tag != Tag) {
        FailDamagedIndex();
    }
}

IndexEntry ReadIndexEntryAt(FileSteps& Steps, std::int64_t Position) {
    return DecodeIndexEntry(ReadArrayAt<IndexEntrySize>(Steps, Position));
}

FileFront ReadFront(FileSteps& Steps) {
    FileFront front{};
    ExpectTagAt(Steps, 1, HeaderTag);
    front.Header = DecodeHeader(ReadArrayAt<HeaderBodySize>(Steps, 1 + PrefixSize));
    if (front.Header.Magic != Magic) {
        FailDamagedIndex();
    }
    const std::int64_t settingsPosition = front.Header.SettingsPosition;
    ExpectTagAt(Steps, settingsPosition, SettingsTag);
    front.Settings =
        DecodeSettings(ReadArrayAt<SettingsBodySize>(Steps, settingsPosition + PrefixSize));
    if (front.Settings.PatientCount < 0 || front.Settings.PatientCount > IndexCapacity) {
        FailDamagedIndex();
    }
    return front;
}

void ReadFileSettings(const std::string& File, SettingsBlock& Settings, std::int16_t& Failed) {
    Failed = RunOperation([&] {
        FileSteps steps(File);
        OpenFileForRead(steps, FileAccess::LockKind::Shared);
        Settings = ReadFront(steps).Settings;
        steps.Close();
        return Success;
    });
}

PatientLocation LocatePatient(FileSteps& Steps, std::int16_t PatientNumber,
                              FileAccess::LockKind Lock) {
    OpenFileForRead(Steps, Lock);
    const FileFront front = ReadFront(Steps);
    const std::int32_t indexPosition = front.Header.IndexPosition;
    ExpectTagAt(Steps, indexPosition, IndexTag);
    const std::int16_t count = front.Settings.PatientCount;
    if (PatientNumber < 1 || PatientNumber > count) {
        FailDamagedIndex();
    }

    std::vector<std::byte> entries(static_cast<std::size_t>(count) * IndexEntrySize);
    ReadAt(Steps, IndexEntryPosition(indexPosition, 1), entries);
    if (!IndexIsConsistent(entries)) {
        modCommon::ShowWarning("Inconsistent index in file " + Steps.Path());
        FailDamagedIndex();
    }
    const auto entryIndex = static_cast<std::size_t>(PatientNumber - 1);
    const std::span<const std::byte, IndexEntrySize> entry =
        std::span<const std::byte>(entries)
            .subspan(entryIndex * IndexEntrySize)
            .first<IndexEntrySize>();
    return {front, DecodeIndexEntry(entry), IndexEntryPosition(indexPosition, PatientNumber)};
}

} // namespace DatabaseFile
