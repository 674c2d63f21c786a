#pragma once

#include <vector>

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TypedTextComboBox;

// Every widget of the patient editor, named after its control: the patient page, five pages of
// parameter grids (eight boxes a row, one per audiometric frequency) and the OK and Cancel
// buttons beside the tabs. It holds no behaviour.
struct EditorView {
    explicit EditorView(QDialog& Dialog);

    QTabWidget* SSTab1;
    TypedTextComboBox* PatientList;
    QLabel* PatientIndexLabel;
    QCheckBox* PasswordCheck;
    QLineEdit* PasswordText;
    QPushButton* cmdEnterPassword;
    QListWidget* DifficultyList;
    QCheckBox* ShowStatusLineCheck;
    QGroupBox* CommentsFrame;
    QPlainTextEdit* txtComments;
    QPushButton* cmdSavePatient;
    QPushButton* cmdDeletePatient;
    QPushButton* cmdUnDeletePatient;
    QPushButton* cmdEqualise;
    QPushButton* cmdEqualise2;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // Each parameter page shows its grids (page 0) or, while the patient is locked, a short
    // notice instead (page 1).
    std::vector<QStackedWidget*> ParameterStacks;
};
