#pragma once

#include "session/DatabasePatients.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// File -> Start exam...: the trainee gives a name or student number, the tutor picks a patient
// of the current database, protected ones included and no password asked, and gives the exam a
// code. OK is open once all three are given. The name is that of the last exam to begin with.
class ExamDialog final : public QDialog {
    Q_OBJECT
public:
    ExamDialog(std::vector<DatabasePatients::Entry> Patients, QWidget* Parent = nullptr);

    // The patient picked, if any.
    std::optional<DatabasePatients::Entry> Chosen() const;
    QString Code() const;
    // Without the blanks around it.
    QString Trainee() const;

private:
    void UpdateOk();

    std::vector<DatabasePatients::Entry> m_Patients;
    QLineEdit* m_Trainee;
    QListWidget* m_List;
    QLineEdit* m_Code;
    QLabel* m_CodeProblem;
    QPushButton* m_Ok;
};
