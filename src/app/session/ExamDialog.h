#pragma once

#include "session/DatabasePatients.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// File -> Start exam...: the tutor picks a patient of the current database, protected ones
// included and no password asked, and gives the exam a code. OK is open once both are given.
class ExamDialog final : public QDialog {
    Q_OBJECT
public:
    ExamDialog(std::vector<DatabasePatients::Entry> Patients, QWidget* Parent = nullptr);

    // The patient picked, if any.
    std::optional<DatabasePatients::Entry> Chosen() const;
    QString Code() const;

private:
    void UpdateOk();

    std::vector<DatabasePatients::Entry> m_Patients;
    QListWidget* m_List;
    QLineEdit* m_Code;
    QLabel* m_CodeProblem;
    QPushButton* m_Ok;
};
