/*
 * Tests ExamSetForm, the form that builds an exam set from a class patient database. The
 * ClassDatabase fixture writes a fresh index in a temporary directory, adds three patients and
 * deletes one, so the form must list only the two left, Anna and Carl. Filled gives a form a title
 * and code so it starts with no problem. Each test then changes one thing and checks the message
 * Problem returns or the ExamSet that Made builds.
 */
#include "classroom/ExamSetForm.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

struct ClassDatabase {
    TempDirectory directory;
    std::string path = directory.File("class.dat");

    ClassDatabase() {
        EXPECT_EQ(Patient().WriteFileIndex(path), 0);
        for (const char* name : {"Anna", "Bert", "Carl"}) {
            Patient patient;
            patient.SetPatientName(name);
            // The check number is the character code of the name's first letter, which is why the
            // expected entries below carry 'A' and 'C'.
            patient.SetCheckNumberDirect(name[0]);
            EXPECT_EQ(patient.AddPatientToFile(path), 0);
        }
        // After this deletion the tests expect only Anna and Carl to be listed, in that order.
        EXPECT_EQ(Patient().DeletePatientFromFile(path, 2), 0);
    }
};

ExamSetForm Filled(const ClassDatabase& Database) {
    ExamSetForm form(Database.path);
    form.Title = "Week 3";
    form.Code = "W3";
    return form;
}

TEST(ExamSetForm, ListsTheLivePatientsAllChecked) {
    const ClassDatabase database;
    const ExamSetForm form(database.path);
    ASSERT_EQ(form.Patients().size(), 2u);
    EXPECT_EQ(form.Patients()[1].Name, "Carl");
    EXPECT_TRUE(form.Checked(0) && form.Checked(1));
}

TEST(ExamSetForm, SaysWhatKeepsItFromBeingWritten) {
    const ClassDatabase database;
    // Each pair is one change made to a filled form and the exact text Problem must then give; the
    // empty change with "" shows a filled form has nothing wrong.
    const std::pair<std::function<void(ExamSetForm&)>, std::string> problems[] = {
        {[](ExamSetForm&) {}, ""},
        {[](ExamSetForm& Form) { Form.Title.clear(); }, "Give the exam set a title."},
        {[](ExamSetForm& Form) { Form.Code = "W 3"; },
         "A code has no spaces: letters, digits, - and _ only."},
        {[](ExamSetForm& Form) { Form.Minutes = 601; }, "A time limit is at most 600 minutes."},
        {[](ExamSetForm& Form) {
             // Unchecking both live patients leaves none to examine.
             Form.SetChecked(0, false);
             Form.SetChecked(1, false);
         },
         "Check the patients to examine."},
    };
    for (const auto& [change, problem] : problems) {
        // A fresh filled form for each change, so one fault never hides another.
        ExamSetForm form = Filled(database);
        change(form);
        EXPECT_EQ(form.Problem(), problem);
    }
}

TEST(ExamSetForm, MakesTheCheckedPatientsInOrderBesideTheFile) {
    const ClassDatabase database;
    ExamSetForm form = Filled(database);
    form.Minutes = 30;
    form.Wanted = Classroom::Asks::Air;
    // The exam file sits in an exams folder below the database, so each entry names the database
    // as "../class.dat", a path relative to the exam file; the hand-in folder is left empty.
    const Classroom::ExamSet expected{
        "Week 3",
        "W3",
        30,
        std::nullopt,
        {{Classroom::DatabaseEntry{"../class.dat", "Anna", 'A'}, Classroom::Asks::Air},
         {Classroom::DatabaseEntry{"../class.dat", "Carl", 'C'}, Classroom::Asks::Air}}};
    const std::filesystem::path file = database.directory.Path() / "exams" / "w3.orvikexam";
    EXPECT_EQ(form.Made(file), expected);

    form.SetChecked(0, false);
    // Unchecking index 0 drops Anna, and 0 minutes gives a set with no time limit at all.
    form.Minutes = 0;
    const Classroom::ExamSet carl = form.Made(file);
    EXPECT_FALSE(carl.Minutes);
    ASSERT_EQ(carl.Patients.size(), 1u);
    EXPECT_EQ(std::get<Classroom::DatabaseEntry>(carl.Patients[0].Source).Name, "Carl");
}

} // namespace
