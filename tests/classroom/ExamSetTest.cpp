/*
 * Tests the exam set file format and the patient lookups that depend on it. Sample builds a
 * two-patient set, one patient drawn from a class database by name and check number and one built
 * from a case, so both kinds of source are written and read. A round trip must give back the same
 * set and the same text. Each fault is made by a text replacement in a good file and must raise an
 * ExamSetError whose message holds a given phrase. ExamFolder writes a database beside an exam
 * file, and ResolveAll and HandInFolder are checked against it.
 */
#include "classroom/ExamSetJson.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace Classroom;

// The NormalHearing kind is written as the profile "normal", which the fault test below replaces.
Cases::Case SampleCase() {
    Cases::Case sample;
    sample.Name = "Sloping loss";
    sample.Kind = Cases::Profile::NormalHearing;
    sample.Seed = 7;
    sample.History = "A 70-year-old man.";
    sample.Teaches = "The slope.";
    return sample;
}

ExamSet Sample() {
    ExamSet set;
    set.Title = "Week 3";
    set.Code = "W3-A";
    set.Minutes = 45;
    set.HandIn = "hand-ins";
    // The first patient asks for air and has check number 123; the fault texts below find these by
    // their written form, so they act on patient 1.
    set.Patients = {{DatabaseEntry{"class.dat", "Anna", 123}, Asks::Air},
                    {SampleCase(), Asks::Masking}};
    return set;
}

TEST(ExamSetFile, ReadsBackWhatItWritesInOneLayout) {
    const ExamSet sample = Sample();
    const std::string text = WriteExamSet(sample);
    EXPECT_EQ(ReadExamSet(text), sample);
    // Writing what was read gives back the same text, so a set has a single written layout.
    EXPECT_EQ(WriteExamSet(ReadExamSet(text)), text);
    EXPECT_TRUE(
        text.starts_with("{\n  \"format\": \"orvik-exam\",\n  \"version\": 1,\n  \"title\""))
        << text;

    // A set without minutes or a hand-in folder must round-trip too, the missing keys coming back
    // empty.
    ExamSet bare = sample;
    bare.Minutes.reset();
    bare.HandIn.reset();
    EXPECT_EQ(ReadExamSet(WriteExamSet(bare)), bare);
}

// Each fault of a file is named, never read as something else.
TEST(ExamSetFile, NamesWhatIsWrong) {
    const std::string good = WriteExamSet(Sample());
    // Only the first match of From is replaced; if From is not in the text, find returns npos and
    // replace throws std::out_of_range.
    const auto replaced = [&](const std::string& From, const std::string& To) {
        std::string text = good;
        text.replace(text.find(From), From.size(), To);
        return text;
    };
    // Each pair is a broken text and a phrase its error must contain; find is used, so the full
    // message can say more, and patients are counted from 1.
    const std::pair<std::string, std::string> faults[] = {
        {"[", "not JSON"},
        {replaced("orvik-exam", "orvik-case"), "not an Orvik exam set"},
        {replaced("\"version\": 1", "\"version\": 2"), "version 2, newer than this program"},
        {replaced("\"version\": 1", "\"version\": \"1\""), "\"version\" must be"},
        {replaced("\"title\"", "\"name\""), "\"title\" is missing"},
        {replaced("\"Week 3\"", "\"\""), "\"title\" must be a text"},
        {replaced("W3-A", "W3 A"), "the code \"W3 A\": A code has no spaces"},
        {replaced("45", "0"), "\"minutes\" must be a whole number from 1 to 600"},
        {replaced("\"hand-ins\"", "3"), "\"hand_in\" must be a text"},
        {replaced("\"patients\": [", "\"patients\": [],\"x\": ["), "at least one patient"},
        {replaced("\"asks\": \"air\"", "\"asks\": \"bone\""), "patient 1: \"asks\" must be"},
        {replaced("\"check_number\": 123", "\"check_number\": \"123\""),
         "patient 1: \"check_number\" must be a whole number"},
        {replaced("\"database\"", "\"file\""), "patient 1 must name a \"database\""},
        {replaced("\"profile\": \"normal\"", "\"profile\": \"otitis\""),
         "patient 2, case: the case: no profile is called \"otitis\""},
    };
    for (const auto& [text, why] : faults) {
        try {
            ReadExamSet(text);
            // Reached only when reading did not throw, which the test counts as a failure.
            ADD_FAILURE() << "read: " << text;
        } catch (const ExamSetError& error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
    }
}

TEST(ExamSetFile, WhatEachPatientAsksIsShownInWords) {
    const std::pair<Asks, std::string> asks[] = {
        {Asks::Air, "air"}, {Asks::AirAndBone, "air-and-bone"}, {Asks::Masking, "masking"}};
    for (const auto& [wanted, id] : asks) {
        EXPECT_EQ(AsksId(wanted), id);
        EXPECT_EQ(AsksOfId(id), wanted);
        EXPECT_FALSE(AsksText(wanted).empty());
    }
    EXPECT_EQ(AsksText(Asks::Masking), "Air and bone, with masking where needed");
}

// The database is written beside the exam file, with Bert and Anna sharing check number 123, so a
// lookup has to match the name as well as the number.
struct ExamFolder {
    TempDirectory directory;
    std::filesystem::path exam = directory.Path() / "exams" / "week3.orvikexam";

    ExamFolder() {
        std::filesystem::create_directories(exam.parent_path());
        const std::string database = (exam.parent_path() / "class.dat").string();
        EXPECT_EQ(Patient().WriteFileIndex(database), 0);
        for (const char* name : {"Bert", "Anna"}) {
            Patient patient;
            patient.SetPatientName(name);
            patient.SetCheckNumberDirect(123);
            EXPECT_EQ(patient.AddPatientToFile(database), 0);
        }
    }
};

TEST(ExamSetPatients, AreFoundInTheirDatabaseOrBuiltFromTheirCase) {
    ExamFolder folder;
    const std::vector<Patient> patients = ResolveAll(Sample(), folder.exam);
    ASSERT_EQ(patients.size(), 2u);
    // Only the start of each patient name is compared.
    EXPECT_EQ(patients[0].GetPatientName().substr(0, 4), "Anna");
    EXPECT_EQ(patients[1].GetPatientName().substr(0, 12), "Sloping loss");
    // A patient built from a case carries that case's CaseComments as its comments.
    EXPECT_EQ(patients[1].GetComments(), Cases::CaseComments(SampleCase()));
}

TEST(ExamSetPatients, AMissingPatientIsNamed) {
    ExamFolder folder;
    // A wrong name, a wrong check number and an unknown database must each name patient 1 at the
    // start of the message and give the cause after it.
    const std::pair<DatabaseEntry, std::string> missing[] = {
        {{"class.dat", "Carl", 123}, "no patient \"Carl\" with check number 123 in "},
        {{"class.dat", "Anna", 124}, "no patient \"Anna\" with check number 124 in "},
        {{"other.dat", "Anna", 123}, "other.dat"},
    };
    for (const auto& [entry, why] : missing) {
        ExamSet set = Sample();
        set.Patients[0].Source = entry;
        try {
            ResolveAll(set, folder.exam);
            ADD_FAILURE() << entry.Name;
        } catch (const ExamSetError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.find("patient 1: "), 0u) << message;
            EXPECT_NE(message.find(why), std::string::npos) << message;
        }
    }
}

TEST(ExamSetPatients, HandInToTheirFolderUnlessTheSetSaysWhere) {
    ExamFolder folder;
    ExamSet set = Sample();
    // A relative hand-in folder is taken from the exam file's folder, an absolute one is kept as
    // it is, and with none the exam's own folder is used.
    EXPECT_EQ(HandInFolder(set, folder.exam), folder.exam.parent_path() / "hand-ins");
    set.HandIn = "/srv/class";
    EXPECT_EQ(HandInFolder(set, folder.exam), std::filesystem::path("/srv/class"));
    set.HandIn.reset();
    EXPECT_EQ(HandInFolder(set, folder.exam), folder.exam.parent_path());
}

TEST(ExamSetFile, IsReadFromItsFile) {
    ExamFolder folder;
    std::ofstream(folder.exam) << WriteExamSet(Sample());
    EXPECT_EQ(ReadExamSetFile(folder.exam), Sample());
    // A file that is not there raises ExamSetError, as a bad file does.
    EXPECT_THROW(ReadExamSetFile(folder.exam.parent_path() / "none.orvikexam"), ExamSetError);
}

} // namespace
