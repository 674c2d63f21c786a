#pragma once

#include "coach/Judgement.h"
#include "session/LogEntry.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;

// The coach's findings while practising, newest first: one sentence each with the rule's name,
// the entries that show it in the tooltip; then its notes (a masking dilemma, a Stenger test it
// suggests), which are no faults. In an exam it only says that it is silent.
class CoachPanel final : public QWidget {
    Q_OBJECT
public:
    explicit CoachPanel(QWidget* Parent = nullptr);

    // Findings and notes in the order they became visible; Log names their entries.
    void ShowFindings(const std::vector<Judgement>& Findings, const std::vector<Judgement>& Notes,
                      const std::vector<LogEntry>& Log);
    void ShowSilent();

    const QListWidget& List() const { return *m_List; }

private:
    QLabel* m_Heading;
    QListWidget* m_List;
};
