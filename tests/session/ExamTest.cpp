/*
 * Exercises exam mode on the console form. An ExamRun built on a form with a patient, a code and a
 * trainee checks the code and throws on a bad one. For its lifetime it hides the status line,
 * disables the patient editor, shows the code and trainee as the caption and makes the patient's
 * answers depend on the code alone, and destroying it undoes these. ProgramRun wires together a
 * scripted interface, a temporary folder, fake services, the form and a SessionLog observer, so
 * the tests read each presentation's decision back from the log.
 */
#include "console/AudiometerMainForm.h"
#include "session/ExamCode.h"
#include "session/ExamRun.h"
#include "session/SessionLog.h"
#include "support/FakeConsoleServices.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace LogEntries;

// A protected patient with thresholds near where the test presents, so that the draws decide.
Patient Examinee() {
    Patient patient;
    patient.SetPatientName("Exam Patient");
    patient.SetCheckNumber("SECRET");
    patient.SetProtected(true);
    patient.SetShowStatus(true);
    return patient;
}

// One run of the program: a console whose patient draws from the program's sequence until an
// exam starts.
struct ProgramRun {
    // Members are built in declaration order, and these initialisers depend on it: services needs
    // directory, form needs services, and log reads the services' clock.
    ScriptedUserInterface ui;
    TempDirectory directory;
    FakeConsoleServices services{directory.Path().string()};
    SeededRandom programRandom;
    AudiometerMainForm form{services};
    SessionLog log{services.Now()};

    ProgramRun() {
        // Until an exam starts, the patient draws from this run's own sequence, and the log sees
        // every event the form reports.
        form.CurrentPatient().UseRandomSource(programRandom);
        form.AddObserver(log);
    }

    // From 30 dB to 15 dB, just above the default thresholds of 10 dB.
    void ToThreshold() {
        for (int i = 0; i < 3; ++i) {
            form.UpDown1Click(SpinDirection::Down);
        }
    }
    // Presentations around the threshold, down and up in 5 dB steps.
    std::vector<float> Present(int Count) {
        std::vector<float> probabilities;
        for (int i = 0; i < Count; ++i) {
            // i % 4 runs 0, 1, 2, 3, so the dial goes two steps down and then two up. The level
            // stays within 10 dB below its start and returns to it every four presentations.
            form.UpDown1Click(i % 4 < 2 ? SpinDirection::Down : SpinDirection::Up);
            form.cmdSignalPresentMouseDown();
            form.cmdSignalPresentMouseUp();
            services.Advance(1.5);
            probabilities.push_back(form.Variables().ResponseProbability);
        }
        return probabilities;
    }
    std::vector<bool> Responses() const {
        std::vector<bool> responses;
        for (const LogEntry& entry : log.Entries()) {
            // Only Presented entries carry a decision, so other log entries are skipped.
            if (const auto* presented = std::get_if<Presented>(&entry.What)) {
                responses.push_back(presented->Decision.Responded);
            }
        }
        return responses;
    }
};

TEST(ExamCode, AcceptsShortPlainCodesOnly) {
    // A code is accepted with 1 to 16 ASCII letters, digits, - and _. A 17th character, a space, a
    // slash or a non-ASCII letter is refused with the message shown.
    for (const char* code : {"A", "exam-2024_03", "0123456789abcdef"}) {
        EXPECT_TRUE(ExamCode::Valid(code)) << code;
    }
    const std::pair<const char*, const char*> refused[] = {
        {"", "Enter a code."},
        {"0123456789abcdefg", "A code has at most 16 characters."},
        {"two words", "A code has no spaces: letters, digits, - and _ only."},
        {"a/b", "A code has letters, digits, - and _ only."},
        {"caf\xc3\xa9", "A code has letters, digits, - and _ only."},
    };
    for (const auto& [code, problem] : refused) {
        EXPECT_FALSE(ExamCode::Valid(code)) << code;
        EXPECT_EQ(ExamCode::Problem(code), problem);
    }
    ProgramRun run;
    // A bad code makes the ExamRun constructor throw before the form enters exam mode.
    EXPECT_THROW({ const ExamRun exam(run.form, Patient(), "a b", "Ana"); }, std::invalid_argument);
    EXPECT_FALSE(run.form.InExam());
}

TEST(ExamCode, TheSeedIsFixedByTheCodeAlone) {
    EXPECT_EQ(ExamCode::Seed("SPRING-1"), ExamCode::Seed(std::string("SPRING-") + "1"));
    EXPECT_NE(ExamCode::Seed("SPRING-1"), ExamCode::Seed("SPRING-2"));
    // The value for "a" is pinned so that seeds stay the same across machines and builds.
    EXPECT_EQ(ExamCode::Seed("a"), 0xe40c292cu) << "FNV-1a, the same on every machine";
}

TEST(Exam, TheSameCodeGivesTheSameDecisionsInTwoRuns) {
    ProgramRun first, second, other;
    // Runs whose program sequences stand at different draws: the exam's answers must not
    // depend on it.
    for (int i = 0; i < 5; ++i) {
        // Five draws put the first run's program sequence out of step with the other two.
        first.programRandom.NextUniform();
    }
    // All three exams stay alive together on separate forms, and only the third uses a different
    // code.
    const ExamRun firstExam(first.form, Examinee(), "EX-42", "Ana");
    const ExamRun secondExam(second.form, Examinee(), "EX-42", "Ana");
    const ExamRun otherExam(other.form, Examinee(), "EX-43", "Ana");
    for (ProgramRun* run : {&first, &second, &other}) {
        run->ToThreshold();
    }
    const std::vector<float> firstProbabilities = first.Present(40);
    EXPECT_EQ(second.Present(40), firstProbabilities);
    other.Present(40);
    const std::vector<bool> firstResponses = first.Responses();
    EXPECT_EQ(second.Responses(), firstResponses);
    EXPECT_NE(other.Responses(), firstResponses) << "another code, other answers";
}

TEST(Exam, TheSameCodeGivesTheSameDecisionsWhateverWasPresentedBefore) {
    ProgramRun fresh, answeredBefore, pendingLight;
    // A practice presentation at 40 dB that is answered, the dial then back at 30 dB.
    answeredBefore.form.UpDown1Click(SpinDirection::Up);
    answeredBefore.form.UpDown1Click(SpinDirection::Up);
    // Two steps up took the dial from 30 dB to 40. This presentation is answered, and then two
    // steps bring the dial back down.
    answeredBefore.form.cmdSignalPresentMouseDown();
    answeredBefore.form.cmdSignalPresentMouseUp();
    answeredBefore.form.UpDown1Click(SpinDirection::Down);
    answeredBefore.form.UpDown1Click(SpinDirection::Down);
    ASSERT_TRUE(answeredBefore.form.Variables().LastResponded);
    // Practice that ends with the response light still due, the dial then back at 30 dB.
    pendingLight.Present(3);
    // Present(3) went down, down, up, leaving the dial one step below 30 dB. This fourth
    // presentation leaves its light pending, and the step up returns the dial to 30.
    pendingLight.form.cmdSignalPresentMouseDown();
    pendingLight.form.cmdSignalPresentMouseUp();
    pendingLight.form.UpDown1Click(SpinDirection::Up);
    ASSERT_TRUE(pendingLight.form.Controls().ResponseTimer.Enabled);

    const auto examDecisions = [](ProgramRun& Run) {
        // Only entries logged after this point belong to the exam. The exam lives until the lambda
        // returns, so all 24 presentations happen inside it.
        const std::size_t before = Run.log.Entries().size();
        const ExamRun exam(Run.form, Examinee(), "TRAIN42", "Ana");
        EXPECT_FALSE(Run.form.Controls().ResponseTimer.Enabled) << "no light from practice";
        Run.ToThreshold();
        Run.Present(24);
        std::vector<Presented> decisions;
        for (std::size_t i = before; i < Run.log.Entries().size(); ++i) {
            if (const auto* presented = std::get_if<Presented>(&Run.log.Entries()[i].What)) {
                decisions.push_back(*presented);
                decisions.back().End.reset(); // a time since the program started
            }
        }
        return decisions;
    };
    const std::vector<Presented> expected = examDecisions(fresh);
    ASSERT_EQ(expected.size(), 24u);
    EXPECT_TRUE(expected.front().Ascending) << "the first presentation of an exam ascends";
    EXPECT_EQ(examDecisions(answeredBefore), expected);
    EXPECT_EQ(examDecisions(pendingLight), expected);
}

TEST(Exam, HidesTheStatusLineClosesTheEditorAndShowsTheCodeAndTraineeAsTheTitle) {
    ProgramRun run;
    {
        // The block bounds the exam: exam mode holds inside it, and after it the editor and
        // caption are restored.
        const ExamRun exam(run.form, Examinee(), "EX-1", "Ana Trainee");
        EXPECT_TRUE(run.form.InExam());
        EXPECT_FALSE(run.form.Controls().StatusLabel.Visible);
        EXPECT_FALSE(run.form.Controls().mnuEditPatients.Enabled);
        EXPECT_EQ(run.form.Controls().Window.Caption, "Exam EX-1 — Ana Trainee");
        EXPECT_EQ(exam.Trainee(), "Ana Trainee");
        EXPECT_EQ(run.form.CurrentPatient().GetPatientName().substr(0, 12), "Exam Patient");
        run.form.mnuEditPatientsClick(); // not delivered: the editor stays closed
        run.Present(2);
        EXPECT_FALSE(run.form.Controls().StatusLabel.Visible);
        ASSERT_FALSE(run.log.Entries().empty());
        // The exam's first log entry is the examinee's patient change, carrying the name, the
        // check number and a true flag.
        EXPECT_EQ(run.log.Entries().front().What,
                  LogEvent(PatientChange{"Exam Patient", run.form.CurrentPatient().GetCheckNumber(),
                                         true}));
    }
    EXPECT_FALSE(run.form.InExam());
    EXPECT_TRUE(run.form.Controls().mnuEditPatients.Enabled);
    EXPECT_EQ(run.form.Controls().Window.Caption.substr(0, 12), "Exam Patient");
}

TEST(Exam, AfterTheExamThePatientDrawsFromTheProgramsSequenceAgain) {
    ProgramRun run;
    // The exam is held in a unique_ptr so it can be destroyed before the presentation.
    auto exam = std::make_unique<ExamRun>(run.form, Examinee(), "EX-1", "Ana");
    exam.reset();
    SeededRandom& program = dynamic_cast<SeededRandom&>(ProgramRandom());
    // This copies the state of the global program sequence. If the presentation drew from the
    // original, the original's next draw differs from the copy's.
    SeededRandom before = program;
    run.Present(1);
    EXPECT_NE(program.NextUniform(), before.NextUniform()) << "the program's sequence moved on";
}

} // namespace
