/*
 * Builds the Random case dialog's widgets and routes each user event to the form model, then
 * pushes the model's control state back onto the widgets. The profile, difficulty, seed and OK
 * events all go through Run. Run calls the model's handler, reapplies ListControls through the
 * binder, and accepts the dialog once the model reports itself hidden. Cancel, Esc and the window
 * frame go through reject instead. The binder is created last, after every named widget exists.
 */
#include "app/cases/RandomCaseDialog.h"

#include "app/widgets/NamedWidget.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Names = Cases::RandomCaseControlNames;

RandomCaseDialog::RandomCaseDialog(std::uint32_t Fresh, QWidget* Parent)
    : QDialog(Parent), m_Model(Fresh) {
    setObjectName("RandomCaseForm");
    auto* profile = MakeNamed<QComboBox>(Names::ProfileList, this);
    auto* difficulty = MakeNamed<QComboBox>(Names::DifficultyList, this);
    auto* seed = MakeNamed<QLineEdit>(Names::txtSeed, this);
    auto* ok = MakeNamed<QPushButton>(Names::cmdOK, this);
    // Enter presses OK. Cancel is kept from becoming the default when it has focus, so Enter never
    // cancels.
    ok->setDefault(true);
    auto* cancel = MakeNamed<QPushButton>(Names::cmdCancel, this);
    cancel->setAutoDefault(false);

    connect(profile, &QComboBox::activated, this, [this](int Index) {
        Run([&] { m_Model.ProfileListClick(static_cast<std::int16_t>(Index)); });
    });
    connect(difficulty, &QComboBox::activated, this, [this](int Index) {
        Run([&] { m_Model.DifficultyListClick(static_cast<std::int16_t>(Index)); });
    });
    // textEdited fires only for the user's typing, not for text the binder sets, so applying the
    // model's controls does not feed back into txtSeedChange.
    connect(seed, &QLineEdit::textEdited, this, [this](const QString& Text) {
        Run([&] { m_Model.txtSeedChange(Text.toStdString()); });
    });
    connect(ok, &QPushButton::clicked, this, [this] { Run([&] { m_Model.cmdOKClick(); }); });
    connect(cancel, &QPushButton::clicked, this, &RandomCaseDialog::reject);

    auto* hint = new QLabel("The same profile, difficulty and seed give the same case on every "
                            "computer: give a class the seed to share one case.",
                            this);
    hint->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow("&Profile", profile);
    form->addRow("&Difficulty", difficulty);
    form->addRow("&Seed", seed);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    m_Binder.emplace(*this);
    // Applied once here, so that the dialog opens showing the model's first state.
    m_Binder->Apply(m_Model.ListControls());
}

template <typename Operation> void RandomCaseDialog::Run(Operation&& Event) {
    Event();
    m_Binder->Apply(m_Model.ListControls());
    // A handler may close the form itself. The dialog then ends as accepted, and Chosen can be
    // read.
    if (m_Model.Hidden()) {
        accept();
    }
}

void RandomCaseDialog::reject() {
    // The model hears of the cancel only while it is still shown, so a form that has already
    // closed itself is not cancelled a second time.
    if (!m_Model.Hidden()) {
        m_Model.cmdCancelClick();
    }
    QDialog::reject();
}
