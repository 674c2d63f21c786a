/*
 * Runs a NewPatientForm model behind a small dialog of three entries and OK and Cancel buttons.
 * Each edit and each OK click goes to the model through Run. Run then applies the model's control
 * states to the widgets through a ControlBinder, and accepts the dialog once the model reports
 * itself hidden. Cancel, Esc and the window frame go through reject.
 */
#include "app/editor/NewPatientDialog.h"

#include "app/widgets/PasswordEntry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The widgets take the names of the dialog's controls.
namespace Names = NewPatientControlNames;

QLineEdit* MakeEntry(const char* Name, bool Secret, QWidget* Parent) {
    auto* entry = new QLineEdit(Parent);
    entry->setObjectName(Name);
    entry->setMinimumWidth(entry->fontMetrics().averageCharWidth() * 34);
    if (Secret) {
        ShowAsPassword(*entry);
    }
    return entry;
}

QLabel* MakeLabel(const char* Name, QWidget* Buddy, QWidget* Parent) {
    auto* label = new QLabel(Parent);
    label->setObjectName(Name);
    label->setBuddy(Buddy);
    return label;
}

} // namespace

NewPatientDialog::NewPatientDialog(bool AskPassword, QWidget* Parent)
    : QDialog(Parent), m_Model(AskPassword) {
    setObjectName("NewPatientForm");
    auto* name = MakeEntry(Names::NewPatientText, false, this);
    auto* password1 = MakeEntry(Names::Password1Text, true, this);
    auto* password2 = MakeEntry(Names::Password2Text, true, this);
    auto* ok = new QPushButton(this);
    ok->setObjectName(Names::cmdOK);
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(Names::cmdCancel);
    cancel->setAutoDefault(false);

    // Input order: name, password, repeated password, OK, Cancel.
    auto* entries = new QVBoxLayout;
    // Each label is the buddy of its entry, so a mnemonic in the label's text moves focus to that
    // entry. Only the name gets a right-aligned length label under it.
    for (const auto& [label, entry] :
         {std::pair{Names::Label3, name}, std::pair{Names::Label1, password1},
          std::pair{Names::Label2, password2}}) {
        entries->addWidget(MakeLabel(label, entry, this));
        entries->addWidget(entry);
        if (entry == name) {
            auto* length = MakeLabel(Names::NameLength, nullptr, this);
            length->setAlignment(Qt::AlignRight);
            entries->addWidget(length);
        }
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* page = new QVBoxLayout(this);
    page->addLayout(entries);
    page->addSpacing(8);
    page->addLayout(buttons);

    connect(name, &QLineEdit::textEdited, this, [this](const QString& Text) {
        // The inner lambda captures Text by reference, which holds because Run calls it at once,
        // while the signal's argument is still alive.
        Run([&] { m_Model.NewPatientTextChange(Text.toStdString()); });
    });
    connect(password1, &QLineEdit::textEdited, this, [this](const QString& Text) {
        Run([&] { m_Model.Password1TextChange(Text.toStdString()); });
    });
    connect(password2, &QLineEdit::textEdited, this, [this](const QString& Text) {
        Run([&] { m_Model.Password2TextChange(Text.toStdString()); });
    });
    connect(ok, &QPushButton::clicked, this, [this] { Run([&] { m_Model.cmdOKClick(); }); });
    connect(cancel, &QPushButton::clicked, this, &NewPatientDialog::reject);

    // The binder is made only after every widget exists, and is applied once so that the dialog
    // opens in the model's starting state.
    m_Binder.emplace(*this);
    m_Binder->Apply(m_Model.ListControls());
    layout()->setSizeConstraint(QLayout::SetFixedSize); // shrinks when the passwords are hidden
}

template <typename Operation> void NewPatientDialog::Run(Operation&& Event) {
    Event();
    m_Binder->Apply(m_Model.ListControls());
    // A model that hid itself during the event has finished, so the dialog closes as Accepted.
    if (m_Model.Hidden()) {
        accept();
    }
}

void NewPatientDialog::reject() {
    // The model's cancel is skipped when the model already hid itself, so a finished model is not
    // cancelled afterwards.
    if (!m_Model.Hidden()) {
        m_Model.cmdCancelClick();
    }
    QDialog::reject();
}

std::string NewPatientDialog::ResultText() const {
    // A dialog that never hid itself with a result was cancelled.
    return m_Model.Hidden() ? m_Model.ResultText() : "Cancel";
}
