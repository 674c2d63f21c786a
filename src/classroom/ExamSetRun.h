#pragma once

#include "classroom/ExamSet.h"
#include "session/SessionRecord.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// An exam set as one trainee takes it: its patients one after the other, the session of each
// finished patient kept until the hand-in, and the time left under its limit.
class ExamSetRun {
public:
    // Patients are the set's, resolved (Classroom::ResolveAll); StartedAt is the console's clock.
    ExamSetRun(Classroom::ExamSet Set, std::filesystem::path HandInFolder,
               std::vector<Patient> Patients, std::string Trainee, double StartedAt);

    const Classroom::ExamSet& Set() const { return m_Set; }
    const std::string& Trainee() const { return m_Trainee; }
    const std::filesystem::path& HandInFolder() const { return m_HandInFolder; }

    // From 0; the patient under test.
    std::size_t Current() const { return m_Finished.size(); }
    const Patient& CurrentPatient() const { return m_Patients[Current()]; }
    bool OnLastPatient() const { return Current() + 1 == m_Patients.size(); }
    // "Week 3: patient 2 of 3. Air and bone, with masking where needed."
    std::string Progress() const;

    // Keeps the current patient's session and moves on; not on the last patient.
    void Next(SessionRecord Finished);

    // Seconds left under the time limit, never below 0; nothing without a limit.
    std::optional<double> SecondsLeft(double Now) const;
    bool TimeUp(double Now) const { return SecondsLeft(Now) == 0.0; }
    // "12:05 left", in minutes and seconds, rounded up.
    static std::string Countdown(double Seconds);

    // One session per patient, in order, to hand in: the finished ones, Current, and for each
    // patient not reached an empty exam session that names it.
    std::vector<SessionRecord> HandIns(SessionRecord Current) const;

private:
    Classroom::ExamSet m_Set;
    std::filesystem::path m_HandInFolder;
    std::vector<Patient> m_Patients;
    std::string m_Trainee;
    double m_StartedAt;
    std::vector<SessionRecord> m_Finished;
};
