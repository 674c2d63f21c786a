#pragma once

#include "classroom/ExamSet.h"
#include "session/DatabasePatients.h"

#include <filesystem>
#include <string>
#include <vector>

// The patient editor's Exam set... dialog as a state model: a title, a code, a time limit, what
// the patients ask for and which of the database's live patients are examined, in the
// database's order. The exam set can be written once nothing is wrong.
class ExamSetForm {
public:
    // The live patients of Database, every one checked.
    explicit ExamSetForm(std::string Database);

    std::string Title;
    std::string Code;
    int Minutes = 0; // 0: no time limit
    Classroom::Asks Wanted = Classroom::Asks::Masking;

    const std::vector<DatabasePatients::Entry>& Patients() const { return m_Patients; }
    bool Checked(std::size_t Index) const { return m_Checked[Index]; }
    void SetChecked(std::size_t Index, bool Checked) { m_Checked[Index] = Checked; }

    // What keeps the exam set from being written, in words for the tutor; empty when nothing.
    std::string Problem() const;
    // The exam set to be written to File, its database named relative to File's folder. Throws
    // Classroom::ExamSetError when a checked patient can no longer be read.
    Classroom::ExamSet Made(const std::filesystem::path& File) const;

private:
    std::string m_Database;
    std::vector<DatabasePatients::Entry> m_Patients;
    std::vector<bool> m_Checked;
};
