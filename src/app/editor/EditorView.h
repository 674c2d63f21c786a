#pragma once

#include <vector>

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class ParameterPage;
class QPushButton;
class QTabWidget;
class TypedTextComboBox;

// Every widget of the patient editor, named after its control: the patient page, five pages of
// parameter grids (eight boxes a row, one per audiometric frequency) and the OK and Cancel
// buttons beside the tabs. A parameter page's widgets exist once it has been built.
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
    QPushButton* cmdCopyTo;
    // Beside the save commands: a new patient from a target audiogram, which the model does not
    // know of.
    QPushButton* cmdFromAudiogram;
    QPushButton* cmdExamSet;
    QPushButton* cmdEqualise;
    QPushButton* cmdEqualise2;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // In tab order, after the patient page.
    std::vector<ParameterPage*> ParameterPages;
};
