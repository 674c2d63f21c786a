// Files damaged in the ways that once read as success or let an append overwrite a patient: each
// is refused as the readers refuse damage, and nothing is written to it.
#include "DatabaseTest.h"
#include "HandMadeFiles.h"

#include "base/UserInterface.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace HandMadeFiles;

// Refusals other than PastTheEnd are expected as plain warnings; PastTheEnd is expected as a
// disk-error question.
const std::string DamagedIndex = "Internal error in file index";
const std::string PastTheEnd = "An attempt was made to read past the end of file";

// Three patients without comments: records of 560 bytes at positions 805, 1365 and 1925.
constexpr std::size_t SecondRecordOffset = 804 + 560;
constexpr std::size_t ThirdRecordOffset = 804 + 2 * 560;
// The comment-length word follows the 4-byte prefix, the 32-byte name, 2 + 4 + 2 + 2 bytes of
// fields: 4 + 32 + 10 = 46.
constexpr std::size_t CommentLengthInRecord = 46;

// An empty refusal: the operation is not tried on that file.
struct Malformation {
    const char* What;
    // Edits the image in place before it is written back to the file.
    std::function<void(std::vector<std::byte>&)> Damage;
    std::int16_t Patient; // the patient read and marked (deleted, or undeleted where it is)
    // Boxes are expected in this order. ExpectRefusal answers PastTheEnd with Cancel.
    std::vector<std::string> ReadRefusal;
    std::vector<std::string> MarkRefusal;
    std::vector<std::string> AppendRefusal;
};

// Path appears in the inconsistent-index warning. EntryOffset(3) + 4 is offset 52, the length word
// of the third entry. A negative length such as -561 marks the entry deleted, so that row skips
// reading and undeletes instead. Position 900 lies inside the first record, 805 to 1364.
std::vector<Malformation> Malformations(const std::string& Path) {
    const std::string inconsistent = "Inconsistent index in file " + Path;
    const std::vector<std::string> damaged{DamagedIndex};
    return {
        {"version 0", [](auto& Image) { PutInt16(Image, VersionOffset, 0); }, 1, damaged, damaged,
         damaged},
        {"version 5", [](auto& Image) { PutInt16(Image, VersionOffset, 5); }, 1, damaged, damaged,
         damaged},
        {"comment length beyond the record length",
         [](auto& Image) { PutInt16(Image, ThirdRecordOffset + CommentLengthInRecord, 5); }, 3,
         damaged, damaged, damaged},
        {"negative comment length",
         [](auto& Image) { PutInt16(Image, SecondRecordOffset + CommentLengthInRecord, -4); },
         2,
         damaged,
         damaged,
         {}},
        {"record length of the last entry shortened",
         [](auto& Image) { PutInt16(Image, EntryOffset(3) + 4, 300); }, 3, damaged, damaged,
         damaged},
        {"deleted last entry with a damaged length",
         [](auto& Image) { PutInt16(Image, EntryOffset(3) + 4, -561); },
         3,
         {},
         damaged,
         damaged},
        {"last record cut short",
         [](auto& Image) { Image.resize(Image.size() - 10); },
         3,
         {PastTheEnd},
         {},
         {PastTheEnd}},
        {"last record missing altogether",
         [](auto& Image) { Image.resize(ThirdRecordOffset); },
         3,
         {PastTheEnd},
         {PastTheEnd},
         {PastTheEnd}},
        {"new record would overlap another extent",
         [](auto& Image) { PutInt32(Image, EntryOffset(2), 2200); }, 2, damaged, damaged, damaged},
        {"new entry inside a record's extent",
         [](auto& Image) { PutInt32(Image, EntryOffset(1), 40); }, 1, damaged, damaged, damaged},
        {"entry starting inside the first record",
         [](auto& Image) { PutInt32(Image, EntryOffset(2), 900); },
         2,
         {inconsistent, DamagedIndex},
         {inconsistent, DamagedIndex},
         {inconsistent, DamagedIndex}},
    };
}

class MalformedFiles : public DatabaseTest {
protected:
    // Queues the expected boxes for one operation. Unshown ones remain Pending, which the loop
    // checks at the end.
    void ExpectRefusal(const std::vector<std::string>& Boxes) {
        for (const std::string& text : Boxes) {
            if (text == PastTheEnd) {
                Ui.ExpectDiskError(text, Ui::StyleExclamationRetryCancel,
                                   Ui::ButtonCancel);
            } else {
                Ui.ExpectWarning(text);
            }
        }
    }
};

TEST_F(MalformedFiles, AreRefusedAndLeftAsTheyAre) {
    for (const Malformation& malformation : Malformations(Path)) {
        SCOPED_TRACE(malformation.What);
        // Each row starts from a fresh three-patient file, so damage from one row never carries
        // into the next.
        MakeFile(3);
        std::vector<std::byte> image = FileBytes();
        malformation.Damage(image);
        WriteFile(image);
        // Read from the damaged image, because that is the state the marking step sees.
        const bool deleted =
            HandMadeFiles::Int16At(image, EntryOffset(malformation.Patient) + 4) < 0;

        Patient patient;
        // A refused read must leave this name in place; only its nine characters are compared.
        patient.SetPatientName("Untouched");
        if (!malformation.ReadRefusal.empty()) {
            ExpectRefusal(malformation.ReadRefusal);
            EXPECT_EQ(patient.ReadPatientFromFile(Path, malformation.Patient), -1);
            EXPECT_EQ(patient.GetPatientName().substr(0, 9), "Untouched");
        }
        if (!malformation.MarkRefusal.empty()) {
            ExpectRefusal(malformation.MarkRefusal);
            EXPECT_EQ(deleted ? patient.UnDeletePatientFromFile(Path, malformation.Patient)
                              : patient.DeletePatientFromFile(Path, malformation.Patient),
                      -1);
        }
        if (!malformation.AppendRefusal.empty()) {
            ExpectRefusal(malformation.AppendRefusal);
            EXPECT_EQ(patient.AddPatientToFile(Path), -1);
        }
        // All tried operations together must leave every byte as written, and every queued box
        // must have been shown.
        EXPECT_EQ(FileBytes(), image);
        EXPECT_EQ(Ui.Pending(), 0u);
    }
}

// Old layouts reserve more than they write; their last record ends before its extent does.
TEST_F(MalformedFiles, OldLayoutsEndingBeforeTheirExtentStillTakeAppends) {
    for (const int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        std::vector<std::byte> image = File(version, {RecordContents{}, RecordContents{}});
        // The record written by File is 494 bytes in version 1, and 496 plus the 3 comment bytes,
        // 499, in versions 2 and 3.
        const std::size_t written = version == 1 ? 494 : 496 + RecordContents{}.Comments.size();
        // File pads the last record to its 563-byte extent, so cutting 563 - written bytes ends
        // the image at the last record's data, 69 bytes earlier for version 1.
        image.resize(image.size() - (563 - written)); // as an append to the old file left it
        WriteFile(image);
        Ui.ExpectWarning("Current patient database is old version - please use File... Save As... "
                         "to save under new file name before adding or changing patient details");
        ASSERT_EQ(HandMadePatient().AddPatientToFile(Path), 0);
        Patient third;
        // The appended patient is number 3 and must read back in full despite the short file
        // before it.
        ASSERT_EQ(third.ReadPatientFromFile(Path, 3), 0);
        EXPECT_EQ(third.GetPatientName(), RecordContents{}.Name);
    }
}

} // namespace
