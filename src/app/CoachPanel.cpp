/*
 * Shows the procedure coach's findings in a dock: a heading with their count, then a list of
 * sentences, each with a tooltip naming the log entries it rests on. ShowFindings rebuilds the
 * whole list on each call. ShowSilent empties and disables the list during an exam, and the next
 * ShowFindings enables it again.
 */
#include "app/CoachPanel.h"

#include "coach/ProcedureCoach.h"
#include "coach/ProcedureReport.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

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
    // The panel starts with the text for no findings, not with a blank heading.
    ShowFindings({}, {});
}

void CoachPanel::ShowFindings(const std::vector<Judgement>& Findings,
                              const std::vector<LogEntry>& Log) {
    // The heading reads "1 finding, newest first." or "3 findings, newest first."; the plural s is
    // left out only for exactly one finding.
    m_Heading->setText(Findings.empty()
                           ? "Nothing to say so far: the procedure follows the textbook."
                           : QString("%1 finding%2, newest first.")
                                 .arg(Findings.size())
                                 .arg(Findings.size() == 1 ? "" : "s"));
    m_List->clear();
    // The vector is walked in reverse, so its last finding shows at the top.
    for (auto finding = Findings.rbegin(); finding != Findings.rend(); ++finding) {
        QStringList entries;
        for (const std::size_t entry : finding->Entries) {
            // The entry numbers are labelled against the Log passed alongside, so they must index
            // into that log.
            entries << QString::fromStdString(ProcedureReports::EntryLabel(Log, entry));
        }
        auto* item =
            new QListWidgetItem(QString::fromStdString(ProcedureCoach::Sentence(*finding)), m_List);
        item->setToolTip("Log entries: " + entries.join(", "));
    }
    // Enabling the list here undoes ShowSilent.
    m_List->setEnabled(true);
}

void CoachPanel::ShowSilent() {
    m_List->clear();
    m_List->setEnabled(false);
    m_Heading->setText("The coach is silent during an exam; what it finds goes into the "
                       "procedure report.");
}
