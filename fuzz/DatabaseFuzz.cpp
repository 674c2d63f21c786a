// Feeds arbitrary bytes, as a database file in memory, to the database operations: counting,
// reading, deleting, undeleting, restoring, appending, copying the live patients into a new file
// and creating a file, answering every question with Cancel. An input is a plan of three bytes
// (which groups of operations run, and the patient number they address) followed by the file, so
// that one run costs a few operations and the fuzzer finds the combinations. Nothing may crash,
// hang, allocate without bound or read out of bounds; no operation may change a byte of a record
// the file holds; a copy made is a database whose every patient reads back; a passed-on file error
// is a legitimate outcome.
#include "database/DatabaseCreation.h"
#include "database/DatabaseFormat.h"
#include "base/FileError.h"
#include "database/LittleEndian.h"
#include "base/UserInterface.h"
#include "patient/Patient.h"
#include "support/MemoryFileAccess.h"
#include "support/UsingFileAccess.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Short enough to need no allocation of their own, as every step copies its path.
const std::string Database = "db.dat";
const std::string Copy = "copy.dat";

class CancelEveryQuestion final : public Ui::UserInterface {
public:
    CancelEveryQuestion() { Ui::SetUserInterface(this); }
    ~CancelEveryQuestion() override { Ui::SetUserInterface(nullptr); }
    std::int16_t MessageBox(const std::string&, std::int16_t, const std::string&) override {
        return Ui::ButtonCancel;
    }
};

void Require(bool Condition) {
    if (!Condition) {
        std::abort();
    }
}

using Extent = std::pair<std::int64_t, std::int64_t>; // 0-based offset, length

std::optional<std::int64_t> Int32At(const std::vector<std::byte>& Image, std::int64_t Offset) {
    if (Offset < 0 || Offset + 4 > std::ssize(Image)) {
        return std::nullopt;
    }
    return LittleEndian::Reader(std::span(Image).subspan(static_cast<std::size_t>(Offset), 4))
        .Int32();
}

std::optional<std::int16_t> Int16At(const std::vector<std::byte>& Image, std::int64_t Offset) {
    if (Offset < 0 || Offset + 2 > std::ssize(Image)) {
        return std::nullopt;
    }
    return LittleEndian::Reader(std::span(Image).subspan(static_cast<std::size_t>(Offset), 2))
        .Int16();
}

// The record extents of the index as the file's front describes it, read independently of the
// code under test; nothing where the front or the index cannot be read at all.
std::optional<std::vector<Extent>> RecordExtents(const std::vector<std::byte>& Image) {
    const auto settingsPosition = Int32At(Image, 8);
    const auto indexPosition = Int32At(Image, 12);
    if (!settingsPosition || !indexPosition) {
        return std::nullopt;
    }
    const auto count = Int16At(Image, *settingsPosition - 1 + 4 + 6);
    if (!count || *count < 0 || *count > DatabaseFormat::IndexCapacity) {
        return std::nullopt;
    }
    std::vector<Extent> extents;
    for (std::int64_t number = 1; number <= *count; ++number) {
        const std::int64_t entry = *indexPosition - 1 + 4 + (number - 1) * 6;
        const auto position = Int32At(Image, entry);
        const auto length = Int16At(Image, entry + 4);
        if (!position || !length) {
            return std::nullopt;
        }
        extents.emplace_back(*position - 1, std::abs(*length));
    }
    return extents;
}

// Runs Operation and checks that it left every byte of every record of the file as it was.
template <typename Operation> void Changing(MemoryFileAccess& Disk, Operation&& Change) {
    const std::vector<std::byte>* file = Disk.View(Database);
    const std::vector<std::byte> before = file != nullptr ? *file : std::vector<std::byte>{};
    const std::optional<std::vector<Extent>> extents = RecordExtents(before);
    try {
        Change();
    } catch (const FileError&) {
    }
    file = Disk.View(Database);
    Require(file != nullptr);
    const std::vector<std::byte>& after = *file;
    if (!extents) {
        Require(after == before);
        return;
    }
    Require(after.size() >= before.size());
    for (const auto& [offset, length] : *extents) {
        const std::int64_t start = std::clamp<std::int64_t>(offset, 0, std::ssize(before));
        const std::int64_t end =
            std::clamp<std::int64_t>(offset + length, start, std::ssize(before));
        Require(std::memcmp(before.data() + start, after.data() + start,
                            static_cast<std::size_t>(end - start)) == 0);
    }
}

template <typename Operation> void Trying(Operation&& Attempt) {
    try {
        Attempt();
    } catch (const FileError&) {
    }
}

// Every patient of a copy that was made reads back.
void CheckCopy(MemoryFileAccess& Disk) {
    if (!Disk.File(Copy)) {
        return;
    }
    Patient reader;
    const std::int16_t count = reader.GetNumberOfPatients(Copy);
    for (std::int16_t number = 1; number <= count; ++number) {
        Require(reader.ReadPatientFromFile(Copy, number) == 0);
    }
}

// The first byte of an input chooses the groups of operations beyond counting and reading.
enum Group : std::uint8_t {
    Marking = 1,   // delete and undelete the patient addressed
    Restoring = 2, // read the file as a one-patient file
    Appending = 4, // two patients, with comments and without
    Copying = 8,   // the live patients into a new file
    Creating = 16, // an empty database over the file
};
constexpr std::size_t PlanSize = 3;

void RunOperations(MemoryFileAccess& Disk, std::uint8_t Groups, std::int16_t Number) {
    Patient patient;
    std::int16_t count = 0;
    Trying([&] { count = patient.GetNumberOfPatients(Database); });
    // One past the count as well: a number the index does not hold.
    Trying([&] {
        patient.ReadEachPatientFromFile(Database, static_cast<std::int16_t>(count + 1),
                                        [](std::int16_t, std::int16_t) {});
    });
    for (const std::int16_t number : {Number, count}) {
        Trying([&] { patient.ReadPatientFromFile(Database, number); });
        if ((Groups & Marking) != 0) {
            Changing(Disk, [&] { patient.DeletePatientFromFile(Database, number); });
            Changing(Disk, [&] { patient.UnDeletePatientFromFile(Database, number); });
        }
    }
    if ((Groups & Restoring) != 0) {
        Trying([&] { patient.RestorePatient(Database); });
    }
    if ((Groups & Appending) != 0) {
        patient.SetPatientName("Appended");
        patient.SetComments("Added by the fuzzer");
        Changing(Disk, [&] { patient.AddPatientToFile(Database); });
        patient.SetComments("");
        Changing(Disk, [&] { patient.AddPatientToFile(Database); });
    }
    if ((Groups & Copying) != 0) {
        Changing(Disk, [&] { DatabaseCreation::CopyLivePatients(Database, Copy); });
        CheckCopy(Disk);
    }
    if ((Groups & Creating) != 0) {
        Trying([&] { patient.WriteFileIndex(Database); });
        Require(Disk.File(Database) == DatabaseFormat::EmptyFile());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < PlanSize) {
        return 0;
    }
    const std::uint8_t groups = Data[0];
    const auto number = static_cast<std::int16_t>(Data[1] | Data[2] << 8);
    MemoryFileAccess disk;
    const auto* file = reinterpret_cast<const std::byte*>(Data + PlanSize);
    disk.SetFile(Database, std::vector<std::byte>(file, file + (Size - PlanSize)));
    const UsingFileAccess installed(disk);
    const CancelEveryQuestion ui;
    RunOperations(disk, groups, number);
    return 0;
}
