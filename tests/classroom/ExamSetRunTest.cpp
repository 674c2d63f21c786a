/*
 * Tests ExamSetRun, which leads one trainee through an exam set's patients in order. ThreePatients
 * builds a set whose three entries each ask for a different test. It hands the run the patients
 * already found, a hand-in folder, the trainee "Kari" and a start time of 100.0 seconds. The tests
 * pass each finished session to Next, collect all sessions through HandIns with the current one,
 * and pass the current time to the timing calls.
 */
#include "classroom/ExamSetRun.h"
#include "session/ExamCode.h"

#include <gtest/gtest.h>

namespace {

using Classroom::Asks;

Patient Named(const char* Name, std::int32_t CheckNumber) {
    Patient patient;
    patient.SetPatientName(Name);
    patient.SetCheckNumberDirect(CheckNumber);
    return patient;
}

ExamSetRun ThreePatients(std::optional<int> Minutes) {
    Classroom::ExamSet set;
    set.Title = "Week 3";
    set.Code = "W3";
    set.Minutes = Minutes;
    for (const Asks wanted : {Asks::Air, Asks::AirAndBone, Asks::Masking}) {
        // The database entries are left blank; the run takes its patients from the list passed
        // below, by position.
        set.Patients.push_back({Classroom::DatabaseEntry{"class.dat", "", 0}, wanted});
    }
    return ExamSetRun(set, "/hand-ins", {Named("Anna", 1), Named("Bert", 2), Named("Carl", 3)},
                      "Kari", 100.0);
}

SessionRecord SessionOn(const char* Name) {
    SessionRecord session;
    session.PatientName = Name;
    return session;
}

TEST(ExamSetRun, TakesThePatientsInOrderSayingWhatEachAsks) {
    ExamSetRun run = ThreePatients(std::nullopt);
    const char* progress[] = {
        "Week 3: patient 1 of 3. Air conduction only.",
        "Week 3: patient 2 of 3. Air and bone conduction.",
        "Week 3: patient 3 of 3. Air and bone, with masking where needed.",
    };
    // Next is called three times, the last on the final patient, to show the run never moves past
    // it.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(run.Current(), k);
        EXPECT_EQ(run.Progress(), progress[k]);
        EXPECT_EQ(run.CurrentPatient().GetCheckNumber(), static_cast<std::int32_t>(k + 1));
        EXPECT_EQ(run.OnLastPatient(), k == 2);
        run.Next(SessionOn(k == 0 ? "Anna" : "Bert"));
    }
    EXPECT_EQ(run.Current(), 2u) << "the last patient stays";
}

TEST(ExamSetRun, HandsInOneSessionPerPatientThoseNotReachedEmpty) {
    ExamSetRun run = ThreePatients(std::nullopt);
    run.Next(SessionOn("Anna"));
    // HandIns adds the current session to those passed to Next; each patient not reached gets an
    // empty session that still carries the exam code, seed, trainee and patient.
    const std::vector<SessionRecord> sessions = run.HandIns(SessionOn("Bert"));
    ASSERT_EQ(sessions.size(), 3u);
    EXPECT_EQ(sessions[0], SessionOn("Anna"));
    EXPECT_EQ(sessions[1], SessionOn("Bert"));
    const SessionRecord& untouched = sessions[2];
    EXPECT_EQ(untouched.Mode, SessionMode::Exam);
    EXPECT_EQ(untouched.ExamCode, "W3");
    // The seed comes from the exam code through ExamCode::Seed, so every hand-in of one code
    // shares it.
    EXPECT_EQ(untouched.Seed, ExamCode::Seed("W3"));
    EXPECT_EQ(untouched.Trainee, "Kari");
    EXPECT_EQ(untouched.PatientName, "Carl");
    EXPECT_EQ(untouched.CheckNumber, 3);
    EXPECT_TRUE(untouched.Log.empty());
}

TEST(ExamSetRun, CountsDownItsTimeLimit) {
    const ExamSetRun limited = ThreePatients(2);
    // A 2-minute limit from a start at 100 s leaves 120 s at 100 and 69.5 s at 150.5, is up at
    // exactly 220, never goes below 0, and with no limit SecondsLeft returns nothing.
    EXPECT_EQ(limited.SecondsLeft(100.0), 120.0);
    EXPECT_EQ(limited.SecondsLeft(150.5), 69.5);
    EXPECT_FALSE(limited.TimeUp(219.0));
    EXPECT_TRUE(limited.TimeUp(220.0));
    EXPECT_EQ(limited.SecondsLeft(400.0), 0.0);
    EXPECT_FALSE(ThreePatients(std::nullopt).SecondsLeft(1e6));

    const std::pair<double, const char*> countdowns[] = {
        {120.0, "2:00 left"}, {69.5, "1:10 left"}, {0.2, "0:01 left"}, {0.0, "0:00 left"}};
    for (const auto& [seconds, text] : countdowns) {
        EXPECT_EQ(ExamSetRun::Countdown(seconds), text);
    }
}

} // namespace
