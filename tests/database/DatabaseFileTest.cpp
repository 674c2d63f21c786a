// Creating, counting, appending, reading, deleting and undeleting on current-version files.
#include "DatabaseTest.h"
#include "HandMadeFiles.h"

#include "base/UserInterface.h"
#include "database/FilePaths.h"

#include <gtest/gtest.h>

namespace {

using namespace HandMadeFiles;
using namespace std::string_view_literals;

// Warning text the tests expect when a patient number, the front of the file or the index fails
// its check. A test that triggers it must announce it once for each failing operation.
const std::string DamagedIndex = "Internal error in file index";

// Names come back as exactly 32 stored characters, so expected names are padded with spaces to
// that width: "Anna" gets 28 spaces. Name must be at most 32 bytes long.
std::string Padded(const std::string& Name) {
    return Name + std::string(32 - Name.size(), ' ');
}

// Adds nothing to DatabaseTest and only names the group. Each test therefore gets its own
// temporary directory, database path and scripted message boxes.
class DatabaseFile : public DatabaseTest {};

TEST_F(DatabaseFile, NewFileIsExactlyTheEmptyLayout) {
    ASSERT_EQ(Patient().WriteFileIndex(Path), 0);
    // The front is 36 given bytes followed by 768 zero bytes, 804 in all. That is why records in
    // the other tests start at byte 804.
    const std::vector<std::byte> expected =
        Bytes()
            .Text("\x04\xAA\x10\x00\x3B\x94\x00\x00\x15\x00\x00\x00\x21\x00\x00\x00\x25\x03\x00\x00"
                  "\x00\xAA\x08\x00\x02\x00\x05\x00\x04\x00\x00\x00\x02\xAA\x00\x03"sv)
            .Zeros(768)
            .Data();
    EXPECT_EQ(FileBytes(), expected);
    EXPECT_EQ(Patient().GetNumberOfPatients(Path), 0);
}

TEST_F(DatabaseFile, NewFileReplacesADatabaseWithPatients) {
    // A three-patient file comes first, to show that WriteFileIndex replaces the file and does not
    // keep its records. The result is back to the 804-byte front with a count of 0.
    MakeFile(3);
    ASSERT_EQ(Patient().WriteFileIndex(Path), 0);
    EXPECT_EQ(FileBytes().size(), 804u);
    EXPECT_EQ(Patient().GetNumberOfPatients(Path), 0);
}

TEST_F(DatabaseFile, NewFileInAMissingDirectoryIsAPathThatDoesNotExist) {
    Ui.ExpectDiskError("Path does not exist", Ui::StyleExclamationRetryCancel,
                       Ui::ButtonCancel);
    EXPECT_EQ(Patient().WriteFileIndex(Directory.File("missing/OrvikData.dat")), -1);
}

TEST_F(DatabaseFile, AppendsPlaceEntriesAndRecordsAsTheLayoutPrescribes) {
    ASSERT_EQ(Patient().WriteFileIndex(Path), 0);
    ASSERT_EQ(Patient().AddPatientToFile(Path), 0);
    std::vector<std::byte> image = FileBytes();
    // The file is 804 bytes of front plus one 560-byte record with empty comments.
    EXPECT_EQ(image.size(), 1364u);
    // Positions in the index are one more than the zero-based byte offset, so the record at byte
    // 804 is entered as 805.
    EXPECT_EQ(Int32At(image, EntryOffset(1)), 805);
    // The entry length 560 counts the whole record. The record's own length field at byte 806
    // holds 556, the bytes after its 4-byte tag and length prefix.
    EXPECT_EQ(Int16At(image, EntryOffset(1) + 4), 560);
    EXPECT_EQ(Int16At(image, 804), static_cast<std::int16_t>(0xAA03));
    EXPECT_EQ(Int16At(image, 806), 556);
    EXPECT_EQ(Int16At(image, PatientCountOffset), 1);

    Patient second;
    second.SetComments("abc");
    ASSERT_EQ(second.AddPatientToFile(Path), 0);
    image = FileBytes();
    // The second record goes right after the first, at byte 1364 = 804 + 560, and is entered as
    // 1365. Its three comment characters raise both lengths by 3, to 563 and 559.
    EXPECT_EQ(Int32At(image, EntryOffset(2)), 1365);
    EXPECT_EQ(Int16At(image, EntryOffset(2) + 4), 563);
    EXPECT_EQ(Int16At(image, 1364 + 2), 559);
    // The comments end at record offset 51, where the first frequency block starts.
    EXPECT_EQ(Int16At(image, 1364 + 46), 3);
    EXPECT_EQ(Int16At(image, 1364 + 51), 30); // RabsThreshSignal at 250 Hz
    EXPECT_EQ(image.size(), 1364u + 563u);
    EXPECT_EQ(Int16At(image, PatientCountOffset), 2);
}

TEST_F(DatabaseFile, RecordIsTheHandMadeRecordByteForByte) {
    ASSERT_EQ(Patient().WriteFileIndex(Path), 0);
    // HandMadePatient and Record(4, RecordContents{}) describe the same patient. The bytes
    // appended after the front must therefore equal the record built by hand.
    Patient patient = HandMadePatient();
    ASSERT_EQ(patient.AddPatientToFile(Path), 0);

    const std::vector<std::byte> image = FileBytes();
    // Everything from byte 804 to the end is the one appended record.
    const std::vector<std::byte> record(image.begin() + 804, image.end());
    EXPECT_EQ(record, Record(4, RecordContents{}));
}

TEST_F(DatabaseFile, EveryFieldSurvivesTheRoundTrip) {
    // The hand-made file is read back so that each field is checked against what the helpers put
    // there. This includes every per-frequency parameter, in file order, at all 8 frequency
    // indexes.
    WriteFile(File(4, {RecordContents{}}));
    Patient patient;
    ASSERT_EQ(patient.ReadPatientFromFile(Path, 1), 0);
    EXPECT_EQ(patient.GetPatientName(), RecordContents{}.Name);
    EXPECT_TRUE(patient.GetProtected());
    EXPECT_EQ(patient.GetCheckNumber(), 318);
    EXPECT_EQ(patient.GetDifficultyLevel(), 2);
    EXPECT_TRUE(patient.GetShowStatus());
    EXPECT_EQ(patient.GetComments(), "abc");
    for (std::size_t field = 0; field < FileOrderFields.size(); ++field) {
        for (std::int16_t frequency = 0; frequency < 8; ++frequency) {
            EXPECT_EQ(ParameterOf(patient, FileOrderFields[field], frequency),
                      FieldValue(field, frequency))
                << FileOrderFields[field] << " at index " << frequency;
        }
    }

    // Written again, the patient gives the same record.
    ASSERT_EQ(patient.AddPatientToFile(Path), 0);
    const std::vector<std::byte> image = FileBytes();
    // The re-added copy starts at byte 1367. Bytes 804 to 1366, the 563-byte original, must equal
    // everything after it.
    EXPECT_TRUE(
        std::equal(image.begin() + 804, image.begin() + 1367, image.begin() + 1367, image.end()));
}

TEST_F(DatabaseFile, NamesAreCutOrPaddedToThirtyTwoCharacters) {
    ASSERT_EQ(Patient().WriteFileIndex(Path), 0);
    // The name has 40 characters, and only the first 32 are stored. The shorter name is padded
    // with spaces both in the file and when read back.
    const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    for (const std::string& name : {forty, std::string("Anna")}) {
        Patient patient;
        patient.SetPatientName(name);
        ASSERT_EQ(patient.AddPatientToFile(Path), 0);
    }
    const std::vector<std::byte> image = FileBytes();
    // The name field sits at record offset 4 and is 32 bytes long. The second record starts at
    // 1364 because the first one holds no comments and so takes 560 bytes.
    const auto nameAt = [&](std::size_t recordOffset) {
        return std::string(reinterpret_cast<const char*>(image.data()) + recordOffset + 4, 32);
    };
    EXPECT_EQ(nameAt(804), forty.substr(0, 32));
    EXPECT_EQ(nameAt(1364), Padded("Anna"));
    Patient read;
    ASSERT_EQ(read.ReadPatientFromFile(Path, 2), 0);
    EXPECT_EQ(read.GetPatientName(), Padded("Anna"));
}

TEST_F(DatabaseFile, TextIsWindows1252InTheFileAndUtf8InMemory) {
    ASSERT_EQ(Patient().WriteFileIndex(Path), 0);
    Patient patient;
    patient.SetPatientName("J\xC3\xBCrgen \xE2\x82\xAC");  // Jürgen €
    patient.SetComments("caf\xC3\xA9\nline \xE4\xB8\xAD"); // café, a line break, a CJK sign
    ASSERT_EQ(patient.AddPatientToFile(Path), 0);
    const std::vector<std::byte> image = FileBytes();
    // The comments take 11 bytes in the file, counted after conversion, not the 14 UTF-8 bytes
    // that were given. The record length grows by the same 11.
    EXPECT_EQ(Int16At(image, 804 + 2), 556 + 11);
    EXPECT_EQ(Int16At(image, 804 + 46), 11);
    const std::string stored(reinterpret_cast<const char*>(image.data()) + 804 + 4, 32);
    // ü and € become their single Windows-1252 bytes. The CJK sign has no such byte and is stored
    // as "?", which is also what reading gives back.
    EXPECT_EQ(stored, Padded("J\xFCrgen \x80"));
    const std::string comments(reinterpret_cast<const char*>(image.data()) + 804 + 48, 11);
    EXPECT_EQ(comments, "caf\xE9\nline ?");

    Patient read;
    ASSERT_EQ(read.ReadPatientFromFile(Path, 1), 0);
    // Reading converts back to UTF-8 but keeps the 32 stored characters. "Jürgen €" is 8 of them,
    // so 24 spaces follow. Padded is not used here because it counts UTF-8 bytes (11) and would
    // add only 21.
    EXPECT_EQ(read.GetPatientName(), std::string("J\xC3\xBCrgen \xE2\x82\xAC").append(24, ' '));
    EXPECT_EQ(read.GetComments(), "caf\xC3\xA9\nline ?");
}

TEST_F(DatabaseFile, DeletedRecordKeepsItsExtentAndCanComeBack) {
    MakeFile(1);
    Patient second;
    second.SetComments("abc");
    ASSERT_EQ(second.AddPatientToFile(Path), 0);
    const std::vector<std::byte> before = FileBytes();

    // Deleting only negates the entry length, from 563 to -563. The position, the count of 2 and
    // every record byte stay as they were, which is what lets UnDelete restore the patient.
    ASSERT_EQ(Patient().DeletePatientFromFile(Path, 2), 0);
    std::vector<std::byte> image = FileBytes();
    EXPECT_EQ(Int32At(image, EntryOffset(2)), 1365);
    EXPECT_EQ(Int16At(image, EntryOffset(2) + 4), -563);
    EXPECT_EQ(Int16At(image, PatientCountOffset), 2);
    EXPECT_TRUE(std::equal(before.begin() + 804, before.end(), image.begin() + 804));

    Patient third;
    ASSERT_EQ(third.AddPatientToFile(Path), 0);
    image = FileBytes();
    // The next record goes after the deleted extent, at 1365 + 563 = 1928. The deleted bytes are
    // not reused, so the earlier bytes still match.
    EXPECT_EQ(Int32At(image, EntryOffset(3)), 1928);
    EXPECT_TRUE(std::equal(before.begin() + 804, before.end(), image.begin() + 804));

    ASSERT_EQ(Patient().UnDeletePatientFromFile(Path, 2), 0);
    Patient read;
    ASSERT_EQ(read.ReadPatientFromFile(Path, 2), 0);
    EXPECT_EQ(read.GetComments(), "abc");
}

TEST_F(DatabaseFile, MarkingTwiceIsRefusedSilently) {
    MakeFile(2);
    const Patient patient;
    EXPECT_EQ(patient.DeletePatientFromFile(Path, 1), 0);
    const std::vector<std::byte> deleted = FileBytes();
    // A second delete of the same patient is refused with -1, but it writes nothing and shows no
    // message. The same holds for a second undelete, as the last check confirms.
    EXPECT_EQ(patient.DeletePatientFromFile(Path, 1), -1);
    EXPECT_EQ(FileBytes(), deleted);
    EXPECT_EQ(patient.UnDeletePatientFromFile(Path, 1), 0);
    const std::vector<std::byte> undeleted = FileBytes();
    EXPECT_EQ(patient.UnDeletePatientFromFile(Path, 1), -1);
    EXPECT_EQ(FileBytes(), undeleted);
    // After the delete and undelete, the length is back at its original positive 560.
    EXPECT_EQ(Int16At(undeleted, EntryOffset(1) + 4), 560);
    EXPECT_TRUE(Ui.Shown().empty());
}

TEST_F(DatabaseFile, ReadingADeletedPatientChangesOnlyTheName) {
    MakeFile(2);
    // Reading a deleted patient succeeds but sets only the name. Fields set beforehand, such as
    // the comments and the width at index 3, are kept.
    ASSERT_EQ(Patient().DeletePatientFromFile(Path, 2), 0);
    Patient patient;
    patient.SetComments("kept");
    patient.SetRfnWidth(3, 9);
    ASSERT_EQ(patient.ReadPatientFromFile(Path, 2), 0);
    EXPECT_EQ(patient.GetPatientName(), Padded("<deleted patient>"));
    EXPECT_EQ(patient.GetComments(), "kept");
    EXPECT_EQ(patient.GetRfnWidth(3), 9);
}

TEST_F(DatabaseFile, AppendingAfterADeletedLastPatientKeepsItsRecord) {
    MakeFile(2);
    ASSERT_EQ(Patient().DeletePatientFromFile(Path, 2), 0);
    Patient third;
    third.SetPatientName("Third");
    ASSERT_EQ(third.AddPatientToFile(Path), 0);
    const std::vector<std::byte> image = FileBytes();
    // The deleted last patient's length is taken by its absolute value. The third record therefore
    // goes at 1365 + 560 = 1925 and leaves the deleted record whole, so undelete can bring back
    // "Patient 2".
    EXPECT_EQ(Int32At(image, EntryOffset(3)), 1365 + 560);
    ASSERT_EQ(Patient().UnDeletePatientFromFile(Path, 2), 0);
    Patient read;
    ASSERT_EQ(read.ReadPatientFromFile(Path, 2), 0);
    EXPECT_EQ(read.GetPatientName(), Padded("Patient 2"));
    ASSERT_EQ(read.ReadPatientFromFile(Path, 3), 0);
    EXPECT_EQ(read.GetPatientName(), Padded("Third"));
}

TEST_F(DatabaseFile, PatientNumbersOutsideTheCountAreRefused) {
    MakeFile(2);
    // With a count of 2, only 1 and 2 are valid. 0, 3, a negative number and the largest int16
    // make each of the three operations warn once and fail, and the patient keeps its default
    // name.
    for (const std::int16_t number : {0, 3, -1, 32767}) {
        Ui.ExpectWarning(DamagedIndex).ExpectWarning(DamagedIndex).ExpectWarning(DamagedIndex);
        Patient patient;
        EXPECT_EQ(patient.ReadPatientFromFile(Path, number), -1) << number;
        EXPECT_EQ(patient.DeletePatientFromFile(Path, number), -1) << number;
        EXPECT_EQ(patient.UnDeletePatientFromFile(Path, number), -1) << number;
        EXPECT_EQ(patient.GetPatientName(), Padded("Default patient"));
    }
}

// Appending runs the readers' check too: a patient added behind a damaged index could take
// another's extent.
TEST_F(DatabaseFile, InconsistentIndexStopsEveryPatientOperation) {
    MakeFile(2);
    std::vector<std::byte> image = FileBytes();
    PutInt32(image, EntryOffset(2), 805 + 100); // entry 2 starts inside the record of entry 1
    WriteFile(image);
    const std::string inconsistent = "Inconsistent index in file " + Path;
    Patient patient;
    for (int operation = 0; operation < 4; ++operation) {
        // Each of the four operations warns about the inconsistent index and then about the
        // damaged index. None of them writes, so the image must stay unchanged.
        Ui.ExpectWarning(inconsistent).ExpectWarning(DamagedIndex);
    }
    EXPECT_EQ(patient.ReadPatientFromFile(Path, 1), -1);
    EXPECT_EQ(patient.DeletePatientFromFile(Path, 1), -1);
    EXPECT_EQ(patient.UnDeletePatientFromFile(Path, 2), -1);
    EXPECT_EQ(patient.AddPatientToFile(Path), -1);
    EXPECT_EQ(FileBytes(), image);
}

TEST_F(DatabaseFile, DamagedFrontIsRejectedBeforeAnythingElse) {
    struct Damage {
        const char* What;
        std::size_t Offset;
        int Value;
    };
    const Damage damages[] = {
        {"header tag", 0, 0xAA05},   {"magic", 4, 0x943C},        {"settings tag", 20, 0xAA01},
        {"index tag", 32, 0xAA03},   {"patient count", 30, 129},  {"negative count", 30, -1},
        {"record tag", 804, 0xAA04}, {"settings position", 8, 0},
    };
    for (const Damage& damage : damages) {
        MakeFile(1);
        std::vector<std::byte> image = FileBytes();
        // Each damage writes one 16-bit value into a freshly made one-patient file, so the cases
        // do not affect each other. The patient count of 129 is more than the 128 a file holds.
        PutInt16(image, damage.Offset, damage.Value);
        WriteFile(image);
        // A value in the first 32 bytes also makes counting warn twice and give 0. The append is
        // tried only for those cases and for the index tag at 32, and it is expected to fail with
        // one warning.
        const bool readsTheFront = damage.Offset < 32;
        const bool appendChecksIt = readsTheFront || damage.Offset == 32;
        Patient patient;
        Ui.ExpectWarning(DamagedIndex);
        EXPECT_EQ(patient.ReadPatientFromFile(Path, 1), -1) << damage.What;
        EXPECT_EQ(patient.GetPatientName(), Padded("Default patient")) << damage.What;
        if (readsTheFront) {
            Ui.ExpectWarning(DamagedIndex).ExpectWarning("Error reading database file header");
            EXPECT_EQ(patient.GetNumberOfPatients(Path), 0) << damage.What;
        }
        if (appendChecksIt) {
            Ui.ExpectWarning(DamagedIndex);
            EXPECT_EQ(patient.AddPatientToFile(Path), -1) << damage.What;
        }
    }
}

TEST_F(DatabaseFile, MissingFileIsReportedAndEveryOperationFails) {
    const std::string missing = Directory.File("nowhere.dat");
    const auto expectUnableToLocate = [&](const std::string& File) {
        Ui.Expect({.Text = "Unable to locate file [" + File + "]",
                   .Style = Ui::StyleStopOk,
                   .Title = Ui::ApplicationTitle});
    };
    Patient patient;
    // There are three paths that cannot be opened as a database: a file that does not exist, an
    // empty path and the directory itself.
    for (const std::string& file : {missing, std::string(), Directory.Path().string()}) {
        expectUnableToLocate(file);
        Ui.ExpectWarning("Error reading database file header");
        // Counting reports the path and then a header warning, and gives 0 rather than -1.
        EXPECT_EQ(patient.GetNumberOfPatients(file), 0);
        for (int operation = 0; operation < 4; ++operation) {
            expectUnableToLocate(file);
        }
        EXPECT_EQ(patient.ReadPatientFromFile(file, 1), -1);
        EXPECT_EQ(patient.AddPatientToFile(file), -1);
        EXPECT_EQ(patient.DeletePatientFromFile(file, 1), -1);
        EXPECT_EQ(patient.UnDeletePatientFromFile(file, 1), -1);
    }
    // None of the operations, the append included, creates the missing file.
    EXPECT_FALSE(FilePaths::FileExists(missing));
}

TEST_F(DatabaseFile, The129thPatientIsRefusedAndNothingIsWritten) {
    // 128 is the most a file holds. The 129th append warns, returns -1 and leaves every byte as it
    // was, while patient 128 stays readable.
    MakeFile(128);
    const std::vector<std::byte> full = FileBytes();
    Ui.ExpectWarning(
        "The patient database is full (128 patients). Use Save As to start a new file.");
    EXPECT_EQ(Patient().AddPatientToFile(Path), -1);
    EXPECT_EQ(FileBytes(), full);
    Patient last;
    ASSERT_EQ(last.ReadPatientFromFile(Path, 128), 0);
    EXPECT_EQ(last.GetPatientName(), Padded("Patient 128"));
}

TEST_F(DatabaseFile, CommentsBeyondTheLongestRecordAreRefused) {
    MakeFile(1);
    const std::vector<std::byte> before = FileBytes();
    Patient patient;
    // The entry length is a 16-bit value holding 560 plus the comment length, so comments may have
    // at most 32767 - 560 = 32207 characters. One more, 32208, is refused before anything is
    // written.
    patient.SetComments(std::string(32767 - 560 + 1, 'x'));
    Ui.ExpectWarning("The comments are too long to be stored.");
    EXPECT_EQ(patient.AddPatientToFile(Path), -1);
    EXPECT_EQ(FileBytes(), before);

    // The longest comments that fit are stored and read back whole.
    patient.SetComments(std::string(32767 - 560, 'y'));
    ASSERT_EQ(patient.AddPatientToFile(Path), 0);
    EXPECT_EQ(Int16At(FileBytes(), EntryOffset(2) + 4), 32767);
    Patient read;
    ASSERT_EQ(read.ReadPatientFromFile(Path, 2), 0);
    EXPECT_EQ(read.GetComments(), patient.GetComments());
}

TEST_F(DatabaseFile, RecordPlacedOverTheFrontIsRefused) {
    MakeFile(1);
    std::vector<std::byte> image = FileBytes();
    PutInt32(image, EntryOffset(1), 1); // the last record would start at position 1 + 560
    PutInt16(image, EntryOffset(1) + 4, 200);
    WriteFile(image);
    Ui.ExpectWarning(DamagedIndex);
    // An append places its record from the last entry's position and length. Here that lands
    // inside the 804-byte front, so the append is refused with the damaged-index warning and
    // nothing is written.
    EXPECT_EQ(Patient().AddPatientToFile(Path), -1);
    EXPECT_EQ(FileBytes(), image);
}

TEST_F(DatabaseFile, StoreAndRestoreCarryOnePatient) {
    const std::string single = Directory.File("single.dat");
    Patient stored;
    stored.SetPatientName("Solo");
    stored.SetLboneNOHL(7, 15);
    // StorePatient writes a file holding just this patient. The count is therefore 1, and
    // RestorePatient reads back its name and its NOHL value.
    ASSERT_EQ(stored.StorePatient(single), 0);
    EXPECT_EQ(stored.GetNumberOfPatients(single), 1);
    Patient restored;
    ASSERT_EQ(restored.RestorePatient(single), 0);
    EXPECT_EQ(restored.GetPatientName(), Padded("Solo"));
    EXPECT_EQ(restored.GetLboneNOHL(7), 15);

    // A file with more than one patient is not a one-patient file.
    ASSERT_EQ(stored.AddPatientToFile(single), 0);
    EXPECT_EQ(restored.RestorePatient(single), -1);
}

TEST_F(DatabaseFile, DumpHoldsTheFrequencyBlocksWithoutNohl) {
    const std::string dump = Directory.File("dump.bin");
    // The dump file is filled beforehand with 500 bytes of 0x77, so that bytes the dump does not
    // write stay visible.
    TempDirectory::WriteBytes(dump, std::vector<std::byte>(500, std::byte{0x77}));
    Patient patient;
    SetFieldValues(patient);
    patient.SavePatient(dump);
    const std::vector<std::byte> image = TempDirectory::ReadBytes(dump);
    ASSERT_EQ(image.size(), 500u); // written in place, never truncated
    const std::vector<std::byte> record = Record(3, RecordContents{});
    // The last 448 bytes of a hand-made record are its frequency blocks. The dump starts with
    // exactly those, and byte 448 still holds the fill.
    const std::vector<std::byte> blocks(record.end() - 448, record.end());
    EXPECT_TRUE(std::equal(blocks.begin(), blocks.end(), image.begin()));
    EXPECT_EQ(image[448], std::byte{0x77});
}

} // namespace
