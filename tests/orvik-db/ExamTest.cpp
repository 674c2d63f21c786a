// exam: an exam set of a database's patients and of case files.
#include "OrvikDbTest.h"

#include "classroom/ExamSetJson.h"

#include <fstream>

using namespace OrvikDbFixtures;

namespace {

// The fixture makes class.dat with Anna, Bert and Carl, check numbers 100, 101 and 102, with Bert
// deleted. It also creates an exams directory for the output.
class ExamCommand : public OrvikDbTest {
protected:
    ExamCommand() {
        std::vector<Patient> patients;
        for (const char* name : {"Anna", "Bert", "Carl"}) {
            Patient patient;
            patient.SetPatientName(name);
            patient.SetCheckNumberDirect(100 + static_cast<int>(patients.size()));
            patients.push_back(patient);
        }
        MakeFile(PathOf("class.dat"), 4, patients, {2});
        // The output sits one level below the database, so written entries name it as
        // "../class.dat".
        std::filesystem::create_directory(Directory.Path() / "exams");
    }

    // The fixed command, file, output, title and code are put before the test's own arguments.
    // Code defaults to "W3" so refusal tests can pass a bad one.
    Result Exam(std::vector<std::string> Arguments, const std::string& Code = "W3") const {
        Arguments.insert(Arguments.begin(), {"exam", PathOf("class.dat"), "-o", Output(), "--title",
                                             "Week 3", "--code", Code});
        return Run(Arguments);
    }
    std::string Output() const { return PathOf("exams/week3.orvikexam"); }
    Classroom::ExamSet Written() const { return Classroom::ReadExamSetFile(Output()); }

    static Classroom::ExamPatient Entry(const char* Name, std::int32_t CheckNumber,
                                        Classroom::Asks Wanted) {
        return {Classroom::DatabaseEntry{"../class.dat", Name, CheckNumber}, Wanted};
    }
};

TEST_F(ExamCommand, WritesTheNumberedPatientsInTheirOrder) {
    // Patients are given as 3 then 1, and the set keeps that order: Carl before Anna.
    const Result result = Exam({"3", "1", "--minutes", "30", "--asks", "air", "--hand-in", "in"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const Classroom::ExamSet expected{
        "Week 3",
        "W3",
        30,
        "in",
        {Entry("Carl", 102, Classroom::Asks::Air), Entry("Anna", 100, Classroom::Asks::Air)}};
    EXPECT_EQ(Written(), expected);
}

// With no numbers the deleted Bert is skipped. Minutes and hand-in stay unset, and asks falls to
// Masking.
TEST_F(ExamCommand, TakesEveryLivePatientWhenNoneAreNumbered) {
    ASSERT_EQ(Exam({}).ExitCode, 0);
    const Classroom::ExamSet expected{"Week 3",
                                      "W3",
                                      std::nullopt,
                                      std::nullopt,
                                      {Entry("Anna", 100, Classroom::Asks::Masking),
                                       Entry("Carl", 102, Classroom::Asks::Masking)}};
    EXPECT_EQ(Written(), expected);
}

TEST_F(ExamCommand, EmbedsTheCasesOfCaseFiles) {
    Cases::Case described;
    described.Name = "Flat loss";
    std::ofstream(PathOf("flat.json")) << Cases::WriteCase(described);
    // The case from the file follows the numbered database patient, embedded whole rather than
    // referenced.
    ASSERT_EQ(Exam({"1", "--case", PathOf("flat.json"), "--asks", "air-and-bone"}).ExitCode, 0);
    const Classroom::ExamSet written = Written();
    ASSERT_EQ(written.Patients.size(), 2u);
    EXPECT_EQ(written.Patients[1],
              (Classroom::ExamPatient{described, Classroom::Asks::AirAndBone}));
}

// Asking for the deleted patient 2, or giving a code with a space, fails with 3 and leaves no
// output file.
TEST_F(ExamCommand, RefusesWhatNoTraineeCouldTake) {
    const std::tuple<std::vector<std::string>, std::string, std::string> refused[] = {
        {{"2"}, "W3", "there is no patient 2"},
        {{}, "W 3", "A code has no spaces"},
    };
    for (const auto& [arguments, code, why] : refused) {
        const Result result = Exam(arguments, code);
        EXPECT_EQ(result.ExitCode, 3);
        EXPECT_NE(result.Err.find(why), std::string::npos) << result.Err;
        EXPECT_FALSE(std::filesystem::exists(Output()));
    }
    // A zero minute count and an unknown asks value are usage errors, so they exit with 2.
    EXPECT_EQ(Exam({"--minutes", "0"}).ExitCode, 2);
    EXPECT_EQ(Exam({"--asks", "bone"}).ExitCode, 2);
}

} // namespace
