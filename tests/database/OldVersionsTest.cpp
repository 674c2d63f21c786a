// Files of the older record layouts 1 to 3, built by hand from the layout tables.
#include "DatabaseTest.h"
#include "HandMadeFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace HandMadeFiles;

const std::string OldVersionWarning =
    "Current patient database is old version - please use File... Save As... to save under new "
    "file name before adding or changing patient details";

// Each instance is one old layout, 1 to 3; only layouts from 2 on carry comments.
class OldVersion : public DatabaseTest, public ::testing::WithParamInterface<int> {
protected:
    int Version() const { return GetParam(); }
    bool HasComments() const { return Version() >= 2; }
};

// Differs from the default record in name, flags and comment, so reading patient 2 cannot pass by
// reading patient 1.
RecordContents SecondContents() {
    RecordContents contents;
    contents.Name = "Second" + std::string(26, ' ');
    contents.Protected = 0;
    contents.ShowStatus = 0;
    contents.Comments = "a longer comment";
    return contents;
}

TEST_P(OldVersion, ReadsEveryFieldTheLayoutHasAndKeepsTheNohlValues) {
    WriteFile(File(Version(), {RecordContents{}, SecondContents()}));
    EXPECT_EQ(Patient().GetNumberOfPatients(Path), 2);

    Patient patient;
    // Old layouts hold no NOHL fields, so a read must keep these values rather than clearing them.
    patient.SetRearphoneNOHL(2, 11);
    patient.SetLboneNOHL(7, -5);
    ASSERT_EQ(patient.ReadPatientFromFile(Path, 2), 0);
    EXPECT_EQ(patient.GetPatientName(), SecondContents().Name);
    EXPECT_FALSE(patient.GetProtected());
    EXPECT_EQ(patient.GetComments(), HasComments() ? SecondContents().Comments : "");
    for (std::size_t field = 0; field < FileOrderFields.size(); ++field) {
        const std::string& name = FileOrderFields[field];
        for (std::int16_t frequency = 0; frequency < 8; ++frequency) {
            // NOHL fields are skipped because the file holds none to compare against.
            if (!IsNohlField(name)) {
                EXPECT_EQ(ParameterOf(patient, name, frequency), FieldValue(field, frequency))
                    << name << " at index " << frequency;
            }
        }
    }
    EXPECT_EQ(patient.GetRearphoneNOHL(2), 11);
    EXPECT_EQ(patient.GetLboneNOHL(7), -5);
    // This field was never set, so it stays 0.
    EXPECT_EQ(patient.GetLearphoneNOHL(0), 0);
}

TEST_P(OldVersion, AppendWarnsAndWritesTheFilesOwnLayout) {
    const std::vector<std::byte> original = File(Version(), {RecordContents{}});
    WriteFile(original);
    Patient patient = HandMadePatient();
    Ui.ExpectWarning(OldVersionWarning);
    ASSERT_EQ(patient.AddPatientToFile(Path), 0);

    const std::vector<std::byte> image = FileBytes();
    // Bytes from 804 on, the first record and its padding, are unchanged; only the header and
    // index change.
    EXPECT_TRUE(std::equal(original.begin() + 804, original.end(), image.begin() + 804));
    EXPECT_EQ(Int16At(image, PatientCountOffset), 2);
    EXPECT_EQ(Int16At(image, VersionOffset), Version());
    // The new record follows the first one's full extent, 563 bytes, whatever its layout used.
    const std::size_t recordOffset = 804 + 563;
    // Positions are one-based, so offset 1367 is stored as 1368.
    EXPECT_EQ(Int32At(image, EntryOffset(2)), static_cast<std::int32_t>(recordOffset + 1));
    EXPECT_EQ(Int16At(image, EntryOffset(2) + 4), 563);
    const std::vector<std::byte> written(image.begin() + recordOffset, image.end());
    EXPECT_EQ(written, Record(Version(), RecordContents{}));
    // The new record is written at the old layout's size with no padding: 494 bytes, or 499 with
    // the comment.
    EXPECT_EQ(written.size(), Version() == 1 ? 4u + 490u : 4u + 492u + 3u);

    Patient read;
    ASSERT_EQ(read.ReadPatientFromFile(Path, 2), 0);
    // Version 1 has no comment field, so the comment reads as empty.
    EXPECT_EQ(read.GetComments(), HasComments() ? "abc" : "");
}

// Names the instances Version1 to Version3.
INSTANTIATE_TEST_SUITE_P(Versions, OldVersion, ::testing::Values(1, 2, 3),
                         [](const auto& Info) { return "Version" + std::to_string(Info.param); });

TEST(OldVersionLayout, HandMadeRecordsHaveTheSizesOfTheLayoutTable) {
    EXPECT_EQ(Record(1, RecordContents{}).size(), 4u + 490u);
    // Versions 2 and 3 add the 2-byte comment length to the 490 bytes of version 1. Version 4 also
    // adds 4 NOHL fields × 8 frequencies × 2 bytes, 64 bytes, giving 556.
    EXPECT_EQ(Record(2, RecordContents{}).size(), 4u + 492u + 3u);
    EXPECT_EQ(Record(3, RecordContents{}).size(), 4u + 492u + 3u);
    EXPECT_EQ(Record(4, RecordContents{}).size(), 4u + 556u + 3u);
}

} // namespace
