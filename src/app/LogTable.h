#pragma once

#include "session/LogEntry.h"

#include <QTableWidget>

#include <vector>

// The presentations of a session log as a table, newest first. A trainee sees what the console
// showed: time, channel, both channels' settings, the response and how long the button was held.
// A review adds what only the patient model knew: the ascending flag, the probability, the
// latency, the side heard and the principal maskers.
class LogTable final : public QTableWidget {
    Q_OBJECT
public:
    enum class Audience { Trainee, Review };

    explicit LogTable(Audience Shown, QWidget* Parent = nullptr);

    void Show(const std::vector<LogEntry>& Log);

private:
    Audience m_Audience;
};
