/*
 * Shows a modal box with one notice that names the database path, closed by an OK button that
 * accepts the dialog.
 */
#include "app/PatientEditorDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

PatientEditorDialog::PatientEditorDialog(Patient&, const std::string& DatabasePath, QWidget* Parent)
    : QDialog(Parent) {
    setObjectName("frmPatient");
    setWindowTitle("`");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QString("The patient editor for %1 is not available in this version.")
                       .arg(QString::fromStdString(DatabasePath)),
                   this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}
