/*
 * Builds the Start exam dialog. It has a trainee field filled with the last trainee remembered, a
 * list of the given patients with protected ones marked, an exam code field, and a red label for
 * what is wrong with the code. Every edit to the list, the code or the trainee runs UpdateOk,
 * which enables OK only when all three are usable. Callers read Chosen, Code and Trainee after
 * exec returns.
 */
#include "app/session/ExamDialog.h"

#include "app/session/LastTrainee.h"
#include "app/widgets/GrowToShow.h"
#include "session/ExamCode.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ExamDialog::ExamDialog(std::vector<DatabasePatients::Entry> Patients, QWidget* Parent)
    : QDialog(Parent), m_Patients(std::move(Patients)),
      m_Trainee(new QLineEdit(LastTrainee::Get(), this)), m_List(new QListWidget(this)),
      m_Code(new QLineEdit(this)), m_CodeProblem(new QLabel(this)) {
    setObjectName("ExamDialog");
    setWindowTitle("Start exam");
    m_Trainee->setObjectName("ExamTraineeText");
    m_Trainee->setPlaceholderText("name or student number");
    m_List->setObjectName("ExamPatientList");
    // Rows are added in m_Patients order, so a list row is the index into m_Patients that Chosen
    // uses.
    for (const DatabasePatients::Entry& patient : m_Patients) {
        m_List->addItem(QString::fromStdString(patient.Name) +
                        (patient.Protected ? " (protected)" : ""));
    }
    m_Code->setObjectName("ExamCodeText");
    m_Code->setPlaceholderText("letters, digits, - or _");
    // What is typed stays as typed; a code that cannot be used says why.
    m_CodeProblem->setObjectName("ExamCodeProblem");
    m_CodeProblem->setWordWrap(true);
    // The dark red is set on this label's own palette only, so other widgets in the dialog keep
    // their colours.
    QPalette warning = m_CodeProblem->palette();
    warning.setColor(QPalette::WindowText, QColor(160, 0, 0));
    m_CodeProblem->setPalette(warning);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The OK button is kept so that UpdateOk can enable and disable it directly.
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
    form->addRow("&Trainee:", m_Trainee);
    form->addRow("&Patient:", m_List);
    form->addRow("Exam &code:", m_Code);
    form->addRow("", m_CodeProblem);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(buttons);

    connect(m_List, &QListWidget::currentRowChanged, this, &ExamDialog::UpdateOk);
    connect(m_Code, &QLineEdit::textChanged, this, &ExamDialog::UpdateOk);
    connect(m_Trainee, &QLineEdit::textChanged, this, &ExamDialog::UpdateOk);
    // Run once here so OK starts in the right state before any edit is made.
    UpdateOk();
}

std::optional<DatabasePatients::Entry> ExamDialog::Chosen() const {
    const int row = m_List->currentRow();
    // currentRow is -1 when nothing is selected; the upper bound keeps the row within the copied
    // patient list.
    if (row < 0 || row >= static_cast<int>(m_Patients.size())) {
        return std::nullopt;
    }
    return m_Patients[static_cast<std::size_t>(row)];
}

QString ExamDialog::Code() const {
    // Not trimmed: ExamCode::Problem judges the text exactly as it is typed.
    return m_Code->text();
}

QString ExamDialog::Trainee() const {
    return m_Trainee->text().trimmed();
}

void ExamDialog::UpdateOk() {
    const std::string problem = ExamCode::Problem(Code().toStdString());
    // While the field is empty no problem text is shown, so a fresh dialog shows no red text; OK
    // still depends on problem being empty.
    m_CodeProblem->setText(Code().isEmpty() ? QString() : QString::fromStdString(problem));
    // Trainee is trimmed, so a name made only of blanks keeps OK disabled.
    m_Ok->setEnabled(!Trainee().isEmpty() && Chosen().has_value() && problem.empty());
    // Called after every change to the problem text, which can add wrapped lines to the dialog.
    GrowToShow(*this);
}
