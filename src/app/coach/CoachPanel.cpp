/*
 * Shows the coach's findings as a heading over a list. ShowFindings groups the findings so that
 * each advice appears once with its count. It orders those groups by the log entry each was last
 * given at, newest first, and then appends the notes in italics. ShowSilent empties and disables
 * the list instead. The constructor starts from an empty set of findings, so the heading is never
 * blank.
 */
#include "app/coach/CoachPanel.h"

#include "app/widgets/ViewText.h"
#include "coach/ProcedureCoach.h"
#include "coach/ProcedureReport.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

CoachPanel::CoachPanel(QWidget* Parent)
    : QWidget(Parent), m_Heading(new QLabel(this)), m_List(new QListWidget(this)) {
    setObjectName("CoachPanel");
    m_Heading->setObjectName("CoachHeading");
    m_Heading->setWordWrap(true);
    m_List->setObjectName("CoachFindings");
    m_List->setWordWrap(true);
    m_List->setAlternatingRowColors(true);
    m_List->setSelectionMode(QAbstractItemView::SingleSelection);
    m_List->setFocusPolicy(Qt::NoFocus); // the keyboard stays with the console
    // Two findings in sight at the least, so that the dock takes little from the console.
    m_List->setMinimumHeight(2 * m_List->fontMetrics().lineSpacing() + 2 * m_List->frameWidth());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_Heading);
    layout->addWidget(m_List, 1);
    // Starting with no findings gives the "nothing to say" heading and an enabled, empty list
    // before the first real call.
    ShowFindings({}, {}, {});
}

void CoachPanel::ShowFindings(const std::vector<Judgement>& Findings,
                              const std::vector<Judgement>& Notes,
                              const std::vector<LogEntry>& Log) {
    // Each advice once, with how often and where it was given, the one given last first.
    std::vector<FindingGroup> groups = ProcedureReports::Grouped(Findings);
    // This is a stable sort, descending on LastEntry. Groups last given at entries 3, 7 and 5 end
    // up as 7, 5, 3. Groups with equal last entries keep the order Grouped returned.
    std::ranges::stable_sort(groups, std::greater<>(), &FindingGroup::LastEntry);
    // The count is of single findings, not of groups. One advice given three times reads "3
    // findings" over a single line marked "(3 times)".
    m_Heading->setText(Findings.empty()
                           ? "Nothing to say so far: the procedure follows the textbook."
                           : QString("%1 finding%2, newest first.")
                                 .arg(Findings.size())
                                 .arg(Findings.size() == 1 ? "" : "s"));
    m_List->clear();
    for (const FindingGroup& group : groups) {
        const QString places = QString::fromStdString(ProcedureReports::Places(group, Log));
        auto* item = new QListWidgetItem(
            QString::fromStdString(ProcedureCoach::Sentence(group.Checked, group.Advice)) +
                (group.Count > 1 ? QString(" (%1 times)").arg(group.Count) : QString()),
            m_List);
        item->setToolTip("Log entries: " + places);
    }
    // Notes are not re-sorted: they keep Grouped's order and always follow every finding.
    for (const FindingGroup& group : ProcedureReports::Grouped(Notes)) {
        auto* item = new QListWidgetItem(
            ViewText(RuleName(group.Checked)) + " (note): " +
                QString::fromStdString(group.Advice) +
                (group.Count > 1 ? QString(" (%1 times)").arg(group.Count) : QString()),
            m_List);
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        item->setToolTip("A note, no fault. Log entries: " +
                         QString::fromStdString(ProcedureReports::Places(group, Log)));
    }
    // This re-enables the list that ShowSilent disabled, so leaving an exam shows findings again.
    m_List->setEnabled(true);
}

void CoachPanel::ShowSilent() {
    m_List->clear();
    m_List->setEnabled(false);
    m_Heading->setText("The coach is silent during an exam; what it finds goes into the "
                       "procedure report.");
}
