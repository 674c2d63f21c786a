#pragma once

#include "classroom/ExamSetForm.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The patient editor's Exam set...: the tutor gives a title, a code, a time limit and what the
// patients ask for, checks the database's live patients to examine, in order, and saves the
// exam set to a file. Save is open once nothing is wrong; what is wrong is said beside it.
class ExamSetDialog final : public QDialog {
    Q_OBJECT
public:
    explicit ExamSetDialog(const std::string& Database, QWidget* Parent = nullptr);

    const ExamSetForm& Form() const { return m_Form; }

private:
    void Update();
    void Save();

    ExamSetForm m_Form;
    QLabel* m_Problem;
    QPushButton* m_Save;
};
