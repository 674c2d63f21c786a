/*
 * Builds the exam set editor's widgets and feeds every edit into the ExamSetForm member, which
 * judges the whole set. Title, code and patient checks call Update, which shows the form's problem
 * text and enables Save only while that text is empty. Save asks for a file, writes the exam set
 * the form makes and accepts the dialog only after the write succeeded, so a cancelled or failed
 * save leaves the dialog open with every edit kept.
 */
#include "app/classroom/ExamSetDialog.h"

#include "app/shell/LastFolder.h"
#include "base/UserInterface.h"
#include "classroom/ExamSetJson.h"
#include "database/AtomicFile.h"
#include "session/ExamCode.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The widget is owned by Parent, so Qt deletes it with the dialog; the object name lets it be
// found with findChild.
template <typename Widget> Widget* Named(const char* Name, QWidget* Parent) {
    auto* widget = new Widget(Parent);
    widget->setObjectName(Name);
    return widget;
}

} // namespace

ExamSetDialog::ExamSetDialog(const std::string& Database, QWidget* Parent)
    : QDialog(Parent), m_Form(Database) {
    setObjectName("ExamSetDialog");
    setWindowTitle("Exam set");
    auto* title = Named<QLineEdit>("ExamSetTitle", this);
    auto* code = Named<QLineEdit>("ExamSetCode", this);
    // One character more than the longest valid code fits, so a code that is too long reaches the
    // form whole and is reported, instead of the field silently cutting off typing.
    code->setMaxLength(static_cast<int>(ExamCode::LongestCode) + 1); // a code too long is told
    auto* minutes = Named<QSpinBox>("ExamSetMinutes", this);
    minutes->setRange(0, Classroom::LongestTimeLimit);
    // Zero is the bottom of the range and is shown as "No limit" rather than "0 min".
    minutes->setSpecialValueText("No limit");
    minutes->setSuffix(" min");
    auto* asks = Named<QComboBox>("ExamSetAsks", this);
    for (const Classroom::Asks wanted :
         {Classroom::Asks::Air, Classroom::Asks::AirAndBone, Classroom::Asks::Masking}) {
        asks->addItem(QString::fromStdString(std::string(Classroom::AsksText(wanted))),
                      static_cast<int>(wanted));
    }
    // findData returns -1 when the form's starting Wanted is none of the three entries added
    // above, which leaves no entry selected.
    asks->setCurrentIndex(asks->findData(static_cast<int>(m_Form.Wanted)));
    auto* patients = Named<QListWidget>("ExamSetPatients", this);
    // Rows are added in the order of Patients() and never reordered, so a row number later maps
    // straight back to the form's patient index in SetChecked.
    for (const DatabasePatients::Entry& entry : m_Form.Patients()) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.Name), patients);
        // These checks are set before itemChanged is connected below, so they do not reach
        // SetChecked.
        item->setCheckState(Qt::Checked);
    }
    m_Problem = Named<QLabel>("ExamSetProblem", this);
    m_Problem->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_Save = buttons->addButton("&Save…", QDialogButtonBox::AcceptRole);
    m_Save->setObjectName("ExamSetSave");

    auto* form = new QFormLayout;
    form->addRow("&Title:", title);
    form->addRow("&Code:", code);
    form->addRow("Time &limit:", minutes);
    form->addRow("Each patient &asks for:", asks);
    form->addRow("&Patients, in order:", patients);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_Problem);
    layout->addWidget(buttons);

    connect(title, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // The title is stored trimmed; the code below is stored exactly as typed.
        m_Form.Title = Text.trimmed().toStdString();
        Update();
    });
    connect(code, &QLineEdit::textChanged, this, [this](const QString& Text) {
        m_Form.Code = Text.toStdString();
        Update();
    });
    // Minutes and the asked-for test only store their value; they do not call Update, so the
    // problem text is not refreshed by them.
    connect(minutes, &QSpinBox::valueChanged, this, [this](int Value) { m_Form.Minutes = Value; });
    connect(asks, &QComboBox::currentIndexChanged, this, [this, asks] {
        m_Form.Wanted = static_cast<Classroom::Asks>(asks->currentData().toInt());
    });
    connect(patients, &QListWidget::itemChanged, this, [this, patients](QListWidgetItem* Item) {
        // The item's row is its index in the form's patient list; unchecking the second row, for
        // example, calls SetChecked(1, false).
        m_Form.SetChecked(static_cast<std::size_t>(patients->row(Item)),
                          Item->checkState() == Qt::Checked);
        Update();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &ExamSetDialog::Save);
    connect(buttons, &QDialogButtonBox::rejected, this, &ExamSetDialog::reject);
    // Shows the problem of the form as first built, so Save starts disabled unless that form is
    // already valid.
    Update();
}

void ExamSetDialog::Update() {
    const std::string problem = m_Form.Problem();
    m_Problem->setText(QString::fromStdString(problem));
    // An empty problem string is the only state in which Save is enabled.
    m_Save->setEnabled(problem.empty());
}

void ExamSetDialog::Save() {
    // Opens in the last folder remembered, filtered to files ending in the exam set extension.
    QFileDialog files(this, "Save exam set", LastFolder::Get().c_str(),
                      QString("Exam sets (*%1)").arg(Classroom::ExamSetExtension));
    files.setObjectName("ExamSetFile");
    files.setAcceptMode(QFileDialog::AcceptSave);
    // mid(1) drops the extension's first character, since the filter above writes it after a bare
    // "*" and the default suffix is given without that leading dot.
    files.setDefaultSuffix(QString(Classroom::ExamSetExtension).mid(1));
    // Proposes the exam code plus the extension as the file name.
    files.selectFile(QString::fromStdString(m_Form.Code) + Classroom::ExamSetExtension);
    // Cancelling the file dialog returns to the exam set dialog unchanged.
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) {
        return;
    }
    const std::filesystem::path file = files.selectedFiles().front().toStdString();
    // The folder is remembered even when the write below fails, with a trailing slash added.
    LastFolder::Remember(file.parent_path().string() + "/");
    try {
        // Made receives the chosen path; any exception from making or writing is shown and the
        // dialog stays open.
        AtomicFile::Write(file, Classroom::WriteExamSet(m_Form.Made(file)));
    } catch (const std::exception& error) {
        Ui::AskUser(error.what(), Ui::StyleExclamationOk, Ui::ApplicationTitle);
        return;
    }
    // Reached only after the file was written.
    accept();
}
