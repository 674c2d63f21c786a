/*
 * Helpers shared by the orvik-db tests. Run calls RunOrvikDb inside the test process, with string
 * streams standing in for standard input, output and error. The fixture functions make database
 * files only through Patient's own file operations, so a file of an older version gets records in
 * that version's layout. ReadBack and ExpectSamePatient then read the files back and compare every
 * field, with floats compared bit for bit. ExpectCasePatients builds its own reference file with
 * MakeCaseFile and compares against it twice: patient by patient, then as whole files.
 */
#include "OrvikDbTest.h"

#include "OrvikDb.h"
#include "database/DatabaseFormat.h"
#include "editor/ParameterRows.h"

#include <bit>
#include <cmath>
#include <sstream>

// Places "orvik-db" in front of the arguments as the program name, so RunOrvikDb sees its
// subcommand at position 1. The captured output and error text are returned together with the exit
// code.
OrvikDbTest::Result OrvikDbTest::Run(const std::vector<std::string>& Arguments,
                                     const std::string& In) {
    std::vector<std::string> arguments{"orvik-db"};
    arguments.insert(arguments.end(), Arguments.begin(), Arguments.end());
    std::istringstream in(In);
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunOrvikDb(arguments, in, out, err);
    return {code, out.str(), err.str()};
}

namespace OrvikDbFixtures {

std::vector<Patient> SamplePatients() {
    struct Fields {
        const char* Name;
        const char* Comments;
        const char* Password; // none: not protected
        std::int16_t Difficulty;
        bool ShowStatus;
    };
    // There are three patients. The first has comments with a CRLF line break, a comma and double
    // quotes. The second is the only one with a password, so it is the only protected one. The
    // third has a name longer than 32 characters.
    const Fields fields[] = {
        {"Ann\xC3\xA9 M\xC3\xBCller", "Left conductive loss\r\nmask at 1 kHz, \"carefully\"",
         nullptr, 0, true},
        {"Bert", "", "SECRET", 2, false},
        {"Cleo \xE2\x82\xAC a name longer than its 32 characters", "one line", nullptr, 1, true},
    };
    std::vector<Patient> patients;
    // The seed is not reset between patients, rows or columns. It goes up once per stored value,
    // so each value comes from its own place in the sequence.
    int seed = 0;
    for (const Fields& f : fields) {
        Patient patient;
        patient.SetPatientName(f.Name);
        patient.SetComments(f.Comments);
        if (f.Password) {
            patient.SetProtected(true);
            // The check number is set from the password text; only protected patients get one
            // here.
            patient.SetCheckNumber(f.Password);
        }
        patient.SetDifficultyLevel(f.Difficulty);
        patient.SetShowStatus(f.ShowStatus);
        // Each value its own, inside the row's range; slopes with digits a float cannot hold
        // exactly.
        for (const ParameterRow& row : ParameterRows()) {
            // Eight columns per row, the same eight indexes that ExpectSamePatient compares.
            for (std::int16_t column = 0; column < 8; ++column) {
                const double span = row.Upper - row.Lower;
                const double step = row.Slope ? 0.0137 : 1;
                // Worked example: at seed 3 the offset is (21 % 97) * step. On a slope row that is
                // 21 * 0.0137 = 0.2877. On any other row it is 21.
                const double offset = static_cast<double>((++seed * 7) % 97) * step;
                // fmod folds the offset back into the span, so each value stays at or above Lower
                // and below Upper. For example, with span 40 and offset 70, the stored value is
                // Lower + 30.
                row.Store(patient, column, row.Lower + std::fmod(offset, span));
            }
        }
        patients.push_back(patient);
    }
    return patients;
}

void MakeFile(const std::string& Path, int Version, const std::vector<Patient>& Patients,
              const std::vector<std::int16_t>& Deleted) {
    // Starts from the format's empty file, then writes the requested version into it before any
    // patient is added. The add operation then uses that version's record layout.
    std::vector<std::byte> empty = DatabaseFormat::EmptyFile();
    // Only the low byte is written, which is enough for the versions 1 to 4 that the tests use.
    empty[28] = static_cast<std::byte>(Version); // the settings' Version, low byte
    TempDirectory::WriteBytes(Path, empty);
    for (const Patient& patient : Patients) {
        // An ASSERT inside a helper ends only this helper, not the calling test. The caller still
        // sees the failure recorded.
        ASSERT_EQ(patient.AddPatientToFile(Path), 0);
    }
    for (const std::int16_t number : Deleted) {
        // Patients are deleted by their number after every patient has been added, so the numbers
        // in Deleted refer to the order of Patients.
        ASSERT_EQ(Patient().DeletePatientFromFile(Path, number), 0);
    }
}

void ExpectSamePatient(const Patient& Expected, const Patient& Actual) {
    EXPECT_EQ(Actual.GetPatientName(), Expected.GetPatientName());
    EXPECT_EQ(Actual.GetComments(), Expected.GetComments());
    EXPECT_EQ(Actual.GetProtected(), Expected.GetProtected());
    EXPECT_EQ(Actual.GetCheckNumber(), Expected.GetCheckNumber());
    EXPECT_EQ(Actual.GetDifficultyLevel(), Expected.GetDifficultyLevel());
    EXPECT_EQ(Actual.GetShowStatus(), Expected.GetShowStatus());
    // Floats are compared through their bit pattern. Two floats that print alike but differ in the
    // last bit still fail, and so do 0.0 and -0.0. Integer fields are widened to int64 so that
    // both kinds give one comparable type.
    const auto bits = [](auto Value) {
        if constexpr (std::is_same_v<decltype(Value), float>) {
            return static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(Value));
        } else {
            return static_cast<std::int64_t>(Value);
        }
    };
    for (std::int16_t index = 0; index < 8; ++index) {
// The macro is expanded once for each stem of the patient's parameter list. Each failure message
// names the stem and the index.
#define ORVIK_EXPECT_SAME_PARAMETER(Stem, Type, Default, Suffix)                                   \
    EXPECT_EQ(bits(Actual.Get##Stem(index)), bits(Expected.Get##Stem(index)))                      \
        << #Stem << " at index " << index;
        ORVIK_PATIENT_PARAMETERS(ORVIK_EXPECT_SAME_PARAMETER)
#undef ORVIK_EXPECT_SAME_PARAMETER
    }
}

Patient ReadBack(const std::string& File, std::int16_t Number) {
    Patient patient;
    // EXPECT rather than ASSERT, so a failed read is recorded and the patient object is still
    // returned for the caller's comparisons.
    EXPECT_EQ(patient.ReadPatientFromFile(File, Number), 0) << File << " patient " << Number;
    return patient;
}

void MakeCaseFile(const std::string& Path, const std::vector<Cases::Case>& Cases) {
    // Writes the file's index first, as --create does. The patients are then appended in order, so
    // case i becomes patient i + 1.
    ASSERT_EQ(Patient().WriteFileIndex(Path), 0);
    for (const Cases::Case& wanted : Cases) {
        const Cases::Built built = Cases::BuildCase(wanted);
        // A case the builder cannot make stops here and names the case, before anything is
        // appended for it.
        ASSERT_TRUE(built.Made) << wanted.Name;
        ASSERT_EQ(built.Made->AddPatientToFile(Path), 0);
    }
}

void ExpectCasePatients(const std::string& File, const std::vector<Cases::Case>& Cases) {
    const TempDirectory scratch;
    const std::string expected = scratch.File("expected.dat");
    // The reference file is built in its own scratch directory, so it can never collide with File.
    MakeCaseFile(expected, Cases);
    ASSERT_EQ(Patient().GetNumberOfPatients(File), static_cast<std::int16_t>(Cases.size()));
    for (std::size_t index = 0; index < Cases.size(); ++index) {
        SCOPED_TRACE("case " + std::to_string(index + 1) + ", " + Cases[index].Name);
        const auto number = static_cast<std::int16_t>(index + 1);
        ExpectSamePatient(ReadBack(expected, number), ReadBack(File, number));
    }
    // The byte comparison comes after the field comparisons. A field mismatch is reported readably
    // first, and this step also catches differences the fields do not show, such as in the header
    // or the index.
    EXPECT_EQ(TempDirectory::ReadBytes(File), TempDirectory::ReadBytes(expected));
}

} // namespace OrvikDbFixtures
