/*
 * Guides a Stenger test beside the console. The setup label states the frequency, both stored
 * thresholds and the level for the better ear. "Set up console" lets the test set the console's
 * controls. Follow feeds every new signal presentation in the session log to the test, then
 * redraws the instruction and the button. The finished signal is emitted only from the Follow call
 * in which the test first has a result.
 */
#include "app/coach/StengerDialog.h"

#include "app/widgets/GrowToShow.h"
#include "app/widgets/ViewText.h"
#include "audiogram/AudiogramNames.h"
#include "console/AudiometerMainForm.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StengerDialog::StengerDialog(const StengerSetup& Setup, AudiometerMainForm& Console,
                             const std::vector<LogEntry>& Log, QWidget* Parent)
    : QDialog(Parent), m_Test(Setup), m_Console(Console), m_Read(Log.size()),
      m_Instruction(new QLabel(this)), m_SetUp(new QPushButton("Set up console", this)) {
    setObjectName("StengerDialog");
    setWindowTitle("Stenger test");
    setModal(false);
    auto* setup = new QLabel(
        QString("At %1 Hz the %2 ear's stored threshold is %3 dB HL and the %4 ear's %5 dB HL. "
                "Channel 2 sounds the %2 ear at %6 dB HL, channel 1 the %4 ear; "
                "Link present sounds both.")
            .arg(Setup.Frequency)
            .arg(ViewText(EarName(Setup.BetterEar)))
            .arg(Setup.BetterThreshold)
            .arg(ViewText(EarName(Setup.PoorerEar())))
            .arg(Setup.PoorerThreshold)
            .arg(Setup.BetterLevel()),
        this);
    setup->setWordWrap(true);
    m_Instruction->setObjectName("StengerInstruction");
    m_Instruction->setWordWrap(true);
    m_Instruction->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_Instruction->setMinimumWidth(m_Instruction->fontMetrics().averageCharWidth() * 60);
    m_SetUp->setObjectName("cmdStengerSetUp");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_SetUp, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(m_SetUp, &QPushButton::clicked, this, &StengerDialog::SetUpConsole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(setup);
    layout->addWidget(m_Instruction, 1);
    layout->addWidget(buttons);
    Redraw();
}

void StengerDialog::SetUpConsole() {
    m_Test.Prepare(m_Console);
    // Prepare changes the console outside a control event, so the window is asked to redraw.
    emit consoleChanged();
}

void StengerDialog::Follow(const std::vector<LogEntry>& Log) {
    const bool wasDone = m_Test.Result().has_value();
    for (; m_Read < Log.size(); ++m_Read) {
        const auto* presented = std::get_if<LogEntries::Presented>(&Log[m_Read].What);
        // Only signal-channel presentations are answered. Masker presentations and other entries
        // are skipped, but m_Read still moves past them.
        if (presented != nullptr && presented->Channel == Presentation::Signal) {
            m_Test.Answered(presented->Console, presented->Decision.Responded);
        }
    }
    // Comparing with the state before this batch makes finished fire on the transition only, not
    // on every later Follow.
    if (!wasDone && m_Test.Result()) {
        emit finished(*m_Test.Result());
    }
    Redraw();
}

void StengerDialog::Redraw() {
    m_Instruction->setText(QString::fromStdString(m_Test.Instruction()));
    // Once the test is Done, there is nothing left to set up, so the button is disabled.
    m_SetUp->setEnabled(m_Test.Now() != StengerTest::Step::Done);
    GrowToShow(*this); // the result says more than the steps before it
}
