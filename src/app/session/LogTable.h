#pragma once

#include "session/LogEntry.h"

#include <QTableWidget>

#include <cstddef>
#include <utility>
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
    // Only the presentations at Entries (indexes into Log).
    void ShowOnly(const std::vector<LogEntry>& Log, const std::vector<std::size_t>& Entries);

private:
    using Row = std::pair<std::int64_t, const LogEntries::Presented*>; // time, presentation
    void Fill(const std::vector<Row>& Rows);

    Audience m_Audience;
};
