#pragma once

#include <QDialog>

#include <string>

class Patient;

// The tutor's patient editor, shown modally from the console's Edit menu.
class PatientEditorDialog final : public QDialog {
    Q_OBJECT
public:
    PatientEditorDialog(Patient& CurrentPatient, const std::string& DatabasePath,
                        QWidget* Parent = nullptr);
};
