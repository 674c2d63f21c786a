// Copy to: the shown patient, exactly as stored, added to another database file.
#include "PatientEditorTest.h"

#include "database/PatientRecord.h"
#include "support/Unprivileged.h"

#include <filesystem>

namespace {

using Names = std::vector<std::string>;

// own is a second temporary directory standing for the tutor's own files. It is kept apart from
// the directory holding the case library, so that tests can count exactly what a copy leaves
// there.
class CopyToTest : public PatientEditorTest {
protected:
    // A protected patient with every field set and a different value in every parameter box.
    static Patient LibraryCase() {
        Patient patient = Named("Library case");
        patient.SetComments("Conductive loss on the left.\r\nMask the right ear.");
        patient.SetDifficultyLevel(2);
        patient.SetShowStatus(true);
        patient.SetProtected(true);
        patient.SetCheckNumber("TUTOR");
        for (std::size_t r = 0; r < ParameterRowCount; ++r) {
            const ParameterRow& row = ParameterRows()[r];
            for (std::int16_t column = 0; column < 8; ++column) {
                // Within a row, columns 0 to 7 take 1 to 8 twelfths of the range, shifted up by r
                // % 3, so row 2 column 7 takes 10 twelfths. Every value therefore stays strictly
                // inside Lower and Upper, and each column of a row differs.
                const double share = static_cast<double>(column + 1 + r % 3) / 12.0;
                row.Store(patient, column, row.Lower + (row.Upper - row.Lower) * share);
            }
        }
        return patient;
    }

    static Patient ReadBack(const std::string& File, std::int16_t Number) {
        Patient patient;
        EXPECT_EQ(patient.ReadPatientFromFile(File, Number), 0);
        return patient;
    }
    // The field-by-field checks name what differs. Values lists eight texts per parameter row, so
    // entry i is row i / 8 and column i % 8. Comparing the encoded records last catches any
    // difference the named fields leave out.
    static void ExpectSamePatient(const Patient& Copy, const Patient& Original) {
        EXPECT_EQ(Copy.GetPatientName(), Original.GetPatientName());
        EXPECT_EQ(Copy.GetComments(), Original.GetComments());
        EXPECT_EQ(Copy.GetDifficultyLevel(), Original.GetDifficultyLevel());
        EXPECT_EQ(Copy.GetShowStatus(), Original.GetShowStatus());
        EXPECT_EQ(Copy.GetProtected(), Original.GetProtected());
        EXPECT_EQ(Copy.GetCheckNumber(), Original.GetCheckNumber());
        const std::vector<std::string> copied = Values(Copy);
        const std::vector<std::string> original = Values(Original);
        ASSERT_EQ(copied.size(), original.size());
        for (std::size_t i = 0; i < copied.size(); ++i) {
            EXPECT_EQ(copied[i], original[i])
                << ParameterRows()[i / 8].BoxName << " column " << i % 8;
        }
        EXPECT_EQ(PatientRecord::Encode(Copy, 4), PatientRecord::Encode(Original, 4))
            << "and nothing else differs";
    }
    // Called before each click that should produce it, queuing the information message the copy is
    // to show.
    void ExpectCopied(const std::string& Target) {
        ui.Expect({.Text = "\u201cLibrary case\u201d has been copied to " + Target + ".",
                   .Style = Ui::StyleInformationOk,
                   .Title = "Orvik"});
    }
    static std::int16_t Count(const std::string& File) {
        return Patient().GetNumberOfPatients(File);
    }

    TempDirectory own;
};

TEST_F(CopyToTest, AProtectedPatientIsCopiedUnchangedToANewOrAnExistingDatabase) {
    MakeDatabase({Named("Anna"), LibraryCase()});
    const std::vector<std::byte> library = TempDirectory::ReadBytes(path);
    const std::string existing = own.File("class.dat");
    ASSERT_EQ(Patient().WriteFileIndex(existing), 0);
    ASSERT_EQ(Named("Zoe").AddPatientToFile(existing), 0);
    const struct {
        std::string Target;
        std::int16_t Number; // of the copy in the target
    } targets[] = {{own.File("new.dat"), 1}, {existing, 2}};

    // Opened read-only with existing as the tutor's own database, which the copy dialog then
    // proposes. List entries count from zero, so entry 1 is the library case.
    Open(DatabaseAccess::ReadOnly, existing);
    editor->PatientListClick(1);
    ASSERT_FALSE(editor->Editable()) << "locked, and copied all the same";
    for (const auto& target : targets) {
        SCOPED_TRACE(target.Target);
        services.AnswerCopyTarget(target.Target);
        ExpectCopied(target.Target);
        editor->cmdCopyToClick();
        // A new file receives the copy as its first patient; existing already holds Zoe, so there
        // the copy becomes patient 2.
        EXPECT_EQ(Count(target.Target), target.Number);
        ExpectSamePatient(ReadBack(target.Target, target.Number), LibraryCase());
    }
    EXPECT_EQ(ReadBack(existing, 1).GetPatientName(), Named("Zoe").GetPatientName());
    EXPECT_EQ(TempDirectory::ReadBytes(path), library);
    EXPECT_EQ(services.CopyDialogsShown(), (Names{existing, existing}))
        << "the tutor's own database is proposed";
}

// There are three refused targets: the open case library, a database holding 128 patients, and a
// 900-byte file of x characters that is no patient database. Each gives a warning, and its bytes
// stay unchanged.
TEST_F(CopyToTest, RefusalsAreToldPlainlyAndLeaveTheTargetAsItWas) {
    MakeDatabase({LibraryCase()});
    const std::string full = own.File("full.dat");
    ASSERT_EQ(Patient().WriteFileIndex(full), 0);
    // 128 fillers reach the count the refusal message names.
    for (int i = 0; i < 128; ++i) {
        ASSERT_EQ(Named("Filler").AddPatientToFile(full), 0);
    }
    const std::string other = own.File("notes.dat");
    TempDirectory::WriteBytes(other, std::vector<std::byte>(900, std::byte{'x'}));
    const struct {
        std::string Target;
        std::string Told;
    } refused[] = {
        {path, "The patient cannot be copied to " + path +
                   ": it is the case library, which is read-only. Choose a database of your own."},
        {full, "The patient cannot be copied to " + full +
                   ": it is full (128 patients). Choose another file, or a new name for a new "
                   "database."},
        {other,
         "The patient cannot be copied to " + other + ": it is not an Orvik patient database."},
    };
    Open(DatabaseAccess::ReadOnly);
    for (const auto& target : refused) {
        SCOPED_TRACE(target.Target);
        const std::vector<std::byte> before = TempDirectory::ReadBytes(target.Target);
        services.AnswerCopyTarget(target.Target);
        ui.ExpectWarning(target.Told);
        editor->cmdCopyToClick();
        EXPECT_EQ(TempDirectory::ReadBytes(target.Target), before);
    }
    services.AnswerCopyTarget(std::nullopt); // cancelled: nothing asked, nothing written
    editor->cmdCopyToClick();
    // The cancelled dialog created nothing, so own holds only full.dat and notes.dat.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(own.Path()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_F(CopyToTest, AnUnreadableTargetIsToldPlainly) {
    MakeDatabase({LibraryCase()});
    const std::string locked = directory.File("locked.dat");
    ASSERT_EQ(Patient().WriteFileIndex(locked), 0);
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    Open();
    // As an unprivileged user even when the tests run as root, who may read any file.
    const std::optional<bool> told = RunUnprivileged(directory.Path(), [&] {
        services.AnswerCopyTarget(locked);
        ui.ExpectWarning("The patient cannot be copied to " + locked +
                         ": it cannot be read (Permission denied).");
        editor->cmdCopyToClick();
        return ui.Pending() == 0;
    });
    // Rights are restored before any assertion, since a failing ASSERT returns at once and the
    // unreadable file would otherwise stay behind in the temporary directory.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    ASSERT_TRUE(told.has_value()) << "the test could not drop its rights";
    EXPECT_TRUE(*told);
    EXPECT_EQ(Count(locked), 0);
}

// Copying into the open, writable database appends a third patient and selects it as entry 2. With
// no own database given, the dialog proposes the database's directory with a trailing slash.
TEST_F(CopyToTest, WithinAWritableFileTheCopyIsOneMorePatientShownLast) {
    MakeDatabase({LibraryCase(), Named("Bert")});
    Open();
    services.AnswerCopyTarget(path);
    ExpectCopied(path);
    editor->cmdCopyToClick();
    EXPECT_EQ(services.CopyDialogsShown(), Names{directory.Path().string() + "/"});
    EXPECT_EQ(StoredNames(), (Names{"Library case", "Bert", "Library case"}));
    EXPECT_EQ(Controls().PatientList.SelectedEntry, 2);
    ExpectSamePatient(Stored(3), LibraryCase());
}

} // namespace
