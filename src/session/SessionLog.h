#pragma once

#include "console/ConsoleObserver.h"
#include "session/LogEntry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// The log of one session, kept while watching the console. It only records: nothing it does
// reaches back into the console. Times are the console clock's seconds turned into milliseconds
// since Start.
class SessionLog final : public ConsoleObserver {
public:
    explicit SessionLog(double Start);
    // A log that goes on from Earlier, the entries of a session kept before: the next entry at
    // Now follows the last of them.
    SessionLog(double Now, std::vector<LogEntry> Earlier);

    void Observe(const ConsoleEvent& Event) override;
    // A change of the trainee's audiogram at Now (seconds of the console's clock).
    void RecordAudiogram(double Now, LogEntries::AudiogramChange Change);

    double Start() const { return m_Start; }
    const std::vector<LogEntry>& Entries() const { return m_Entries; }
    // Milliseconds since the start at Now.
    std::int64_t Since(double Now) const;

private:
    void Add(double Time, LogEvent What);

    double m_Start;
    std::vector<LogEntry> m_Entries;
    // The entry of each channel's presentation whose button is held.
    std::array<std::optional<std::size_t>, 2> m_Held;
};
