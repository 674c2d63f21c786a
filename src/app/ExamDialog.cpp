/*
 * Lets the user pick a patient from the list given at construction and type an exam code. OK is
 * enabled only while a row is selected and the code passes ExamCode::Valid, and this is checked
 * again whenever the row or the text changes. Chosen copies the entry at the selected row, and
 * Code returns the typed text.
 */
#include "app/ExamDialog.h"

#include "session/ExamCode.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

ExamDialog::ExamDialog(std::vector<DatabasePatients::Entry> Patients, QWidget* Parent)
    : QDialog(Parent), m_Patients(std::move(Patients)), m_List(new QListWidget(this)),
      m_Code(new QLineEdit(this)) {
    setObjectName("ExamDialog");
    setWindowTitle("Start exam");
    m_List->setObjectName("ExamPatientList");
    // Rows are added in the order of m_Patients, so Chosen can map a list row straight to its
    // entry; protected patients only gain a caption suffix.
    for (const DatabasePatients::Entry& patient : m_Patients) {
        m_List->addItem(QString::fromStdString(patient.Name) +
                        (patient.Protected ? " (protected)" : ""));
    }
    m_Code->setObjectName("ExamCodeText");
    m_Code->setMaxLength(static_cast<int>(ExamCode::LongestCode));
    // The validator only limits the characters and accepts an empty text, so ExamCode::Valid still
    // decides whether OK is enabled.
    m_Code->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9_-]*"), m_Code));
    m_Code->setPlaceholderText("letters, digits, - or _");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_Ok = buttons->button(QDialogButtonBox::Ok);
    m_Ok->setObjectName("ExamOk");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* hint = new QLabel("Everyone who sits the exam with the same code meets the same "
                            "answers. The status line, the patient editor and the check are "
                            "closed until the trainee hands in.",
                            this);
    hint->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow("&Patient:", m_List);
    form->addRow("Exam &code:", m_Code);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(buttons);

    connect(m_List, &QListWidget::currentRowChanged, this, &ExamDialog::UpdateOk);
    connect(m_Code, &QLineEdit::textChanged, this, &ExamDialog::UpdateOk);
    // Sets OK's state before any row or text signal has fired.
    UpdateOk();
}

std::optional<DatabasePatients::Entry> ExamDialog::Chosen() const {
    const int row = m_List->currentRow();
    // currentRow is -1 while no row is selected, which gives no entry.
    if (row < 0 || row >= static_cast<int>(m_Patients.size())) {
        return std::nullopt;
    }
    return m_Patients[static_cast<std::size_t>(row)];
}

QString ExamDialog::Code() const {
    return m_Code->text();
}

void ExamDialog::UpdateOk() {
    m_Ok->setEnabled(Chosen().has_value() && ExamCode::Valid(Code().toStdString()));
}
