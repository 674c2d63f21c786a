/*
 * Follows one trainee through an exam set. The number of finished sessions is the index of the
 * current patient, so Next both keeps a session and advances. HandIns pads the sessions out to one
 * per patient. Time left is measured from the StartedAt given to the constructor, on the same
 * clock as Now.
 */
#include "classroom/ExamSetRun.h"

#include "console/PatientName.h"
#include "session/ExamCode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

ExamSetRun::ExamSetRun(Classroom::ExamSet Set, std::filesystem::path HandInFolder,
                       std::vector<Patient> Patients, std::string Trainee, double StartedAt)
    : m_Set(std::move(Set)), m_HandInFolder(std::move(HandInFolder)),
      m_Patients(std::move(Patients)), m_Trainee(std::move(Trainee)), m_StartedAt(StartedAt) {}

std::string ExamSetRun::Progress() const {
    return m_Set.Title + ": patient " + std::to_string(Current() + 1) + " of " +
           std::to_string(m_Patients.size()) + ". " +
           std::string(Classroom::AsksText(m_Set.Patients[Current()].Wanted)) + ".";
}

void ExamSetRun::Next(SessionRecord Finished) {
    // On the last patient Next keeps nothing, so Current never passes the last index; that session
    // is handed in through HandIns.
    if (!OnLastPatient()) {
        m_Finished.push_back(std::move(Finished));
    }
}

std::optional<double> ExamSetRun::SecondsLeft(double Now) const {
    if (!m_Set.Minutes) {
        return std::nullopt;
    }
    // With 45 minutes started at 100 s and Now at 2800 s, 2700 - 2700 = 0, and TimeUp becomes
    // true.
    return std::max(0.0, *m_Set.Minutes * 60.0 - (Now - m_StartedAt));
}

std::string ExamSetRun::Countdown(double Seconds) {
    // Rounding up keeps 0:01 showing until time is fully out; 725.2 s becomes 726, "12:06 left".
    const auto whole = static_cast<long>(std::ceil(Seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld left", whole / 60, whole % 60);
    return text;
}

std::vector<SessionRecord> ExamSetRun::HandIns(SessionRecord Current) const {
    std::vector<SessionRecord> sessions = m_Finished;
    sessions.push_back(std::move(Current));
    // A patient not reached gets a session holding only the exam code, its seed, the trainee and
    // the patient's name and check number.
    for (std::size_t k = sessions.size(); k < m_Patients.size(); ++k) {
        SessionRecord untouched;
        untouched.Mode = SessionMode::Exam;
        untouched.ExamCode = m_Set.Code;
        untouched.Seed = ExamCode::Seed(m_Set.Code);
        untouched.Trainee = m_Trainee;
        untouched.PatientName = UnpaddedName(m_Patients[k]);
        untouched.CheckNumber = m_Patients[k].GetCheckNumber();
        sessions.push_back(std::move(untouched));
    }
    return sessions;
}
