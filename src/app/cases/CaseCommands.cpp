#include "app/cases/CaseCommands.h"

#include "app/cases/AudiogramEntryDialog.h"
#include "app/cases/RandomCaseDialog.h"
#include "app/console/ConsoleView.h"
#include "app/shell/ViewMenu.h"
#include "base/UserInterface.h"
#include "cases/RandomCase.h"
#include "console/AudiometerMainForm.h"

#include <QAction>
#include <QDateTime>
#include <QMainWindow>
#include <QMenu>

namespace {

// Six digits from the clock: new at every opening, and short enough to read out to a class.
std::uint32_t FreshSeed() {
    return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() % 1'000'000);
}

} // namespace

CaseCommands::CaseCommands(QMainWindow& Window, const ConsoleView& View,
                           AudiometerMainForm& Console)
    : QObject(&Window), m_Window(Window), m_Console(Console),
      m_FromAudiogram(new QAction("New patient from &audiogram…", &Window)),
      m_RandomCase(new QAction("&Random case…", &Window)) {
    m_FromAudiogram->setObjectName("mnuEditNewFromAudiogram");
    const QList<QAction*> edit = View.mnuEdit->actions();
    const qsizetype patient = edit.indexOf(View.mnuEditPatients);
    View.mnuEdit->insertAction(patient + 1 < edit.size() ? edit[patient + 1] : nullptr,
                               m_FromAudiogram);
    connect(m_FromAudiogram, &QAction::triggered, this, &CaseCommands::NewPatientFromAudiogram);

    m_RandomCase->setObjectName("mnuPracticeRandomCase");
    ViewMenu::MenuNamed(Window, "mnuPractice", "&Practice").addAction(m_RandomCase);
    connect(m_RandomCase, &QAction::triggered, this, &CaseCommands::PracticeRandomCase);
    Update();
}

void CaseCommands::Update() {
    // As the patient editor: an exam's patient is not to be changed or looked into, and the case
    // library is not written.
    const bool open = !m_Console.InExam();
    m_FromAudiogram->setEnabled(open && m_Console.Access() == DatabaseAccess::Writable);
    m_RandomCase->setEnabled(open);
}

void CaseCommands::NewPatientFromAudiogram() {
    AudiogramEntryDialog(m_Console.DatabasePath(), &m_Window).exec();
}

void CaseCommands::PracticeRandomCase() {
    RandomCaseDialog dialog(FreshSeed(), &m_Window);
    if (dialog.exec() != QDialog::Accepted || !dialog.Chosen()) {
        return;
    }
    const Cases::Built built = Cases::BuildCase(Cases::RandomCase(*dialog.Chosen()));
    if (!built.Made) {
        Ui::ShowWarning("The random case could not be made: " +
                        Cases::Describe(built.Refusals.front()));
        return;
    }
    // As the patient editor's OK: the log and the panels hear of the new patient from the
    // console, and the window's title names it, seed and all.
    m_Console.UsePatient(*built.Made);
    emit consoleChanged();
}
