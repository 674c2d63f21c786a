/*
 * Builds the exam set a tutor composes over one database. The constructor lists the database's
 * patients, every one checked. Problem gives the first thing that keeps the set from being
 * written. Made turns the checked patients into database entries, naming the database relative to
 * the file to be written; it does not repeat Problem's checks.
 */
#include "classroom/ExamSetForm.h"

#include "classroom/ExamSetJson.h"
#include "session/ExamCode.h"

#include <algorithm>

ExamSetForm::ExamSetForm(std::string Database)
    : m_Database(std::move(Database)), m_Patients(DatabasePatients::List(m_Database)),
      m_Checked(m_Patients.size(), true) {}

std::string ExamSetForm::Problem() const {
    if (Title.empty()) {
        return "Give the exam set a title.";
    }
    if (const std::string problem = ExamCode::Problem(Code); !problem.empty()) {
        return problem;
    }
    // A Minutes of 0 means no limit and passes; 601 fails against the longest limit of 600.
    if (Minutes < 0 || Minutes > Classroom::LongestTimeLimit) {
        return "A time limit is at most " + std::to_string(Classroom::LongestTimeLimit) +
               " minutes.";
    }
    if (std::ranges::none_of(m_Checked, [](bool Checked) { return Checked; })) {
        return "Check the patients to examine.";
    }
    return {};
}

Classroom::ExamSet ExamSetForm::Made(const std::filesystem::path& File) const {
    namespace fs = std::filesystem;
    // For example, database /c/class.dat and file /c/exams/w3.orvikexam give ../class.dat, which
    // the file's readers resolve from the exam set's folder.
    const std::string database =
        fs::relative(fs::absolute(m_Database), fs::absolute(File).parent_path()).generic_string();
    Classroom::ExamSet set{
        Title, Code, Minutes > 0 ? std::optional(Minutes) : std::nullopt, std::nullopt, {}};
    for (std::size_t k = 0; k < m_Patients.size(); ++k) {
        if (!m_Checked[k]) {
            continue;
        }
        // Each checked patient is read again so the entry records its present check number, by
        // which it is found later.
        const std::optional<Patient> patient =
            DatabasePatients::Read(m_Database, m_Patients[k].Number);
        if (!patient) {
            throw Classroom::ExamSetError("The patient \"" + m_Patients[k].Name +
                                          "\" can no longer be read from " + m_Database + ".");
        }
        set.Patients.push_back(
            {Classroom::DatabaseEntry{database, m_Patients[k].Name, patient->GetCheckNumber()},
             Wanted});
    }
    return set;
}
