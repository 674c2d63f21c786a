/*
 * Records console events and audiogram changes as log entries timed in milliseconds since m_Start.
 * Observe turns each event into an entry. A presentation's entry is added when it starts, and its
 * end is filled in later through the per-channel index kept in m_Held.
 */
#include "session/SessionLog.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace LogEntries;

std::size_t ChannelIndex(std::int16_t Channel) {
    // Channels are 1 and 2. Any other value maps past index 1, and for 0 the unsigned result
    // wraps, so m_Held.at throws std::out_of_range.
    return static_cast<std::size_t>(Channel - 1);
}

} // namespace

SessionLog::SessionLog(double Start) : m_Start(Start) {}

SessionLog::SessionLog(double Now, std::vector<LogEntry> Earlier)
    : m_Start(Now), m_Entries(std::move(Earlier)) {
    std::int64_t last = 0;
    for (const LogEntry& entry : m_Entries) {
        last = std::max(last, entry.Time);
        if (const auto* presented = std::get_if<Presented>(&entry.What); presented && presented->End) {
            last = std::max(last, *presented->End);
        }
    }
    // Start moves back by the latest time in Earlier. With a last end at 90000 ms and Now at 500.0
    // s, m_Start becomes 410.0, and Since(500.0) gives 90000.
    m_Start -= static_cast<double>(last) / 1000.0;
}

std::int64_t SessionLog::Since(double Now) const {
    // Rounded to the nearest millisecond: 2.0004 s after the start gives 2000.
    return std::llround((Now - m_Start) * 1000.0);
}

void SessionLog::Add(double Time, LogEvent What) {
    m_Entries.push_back(LogEntry{Since(Time), std::move(What)});
}

void SessionLog::Observe(const ConsoleEvent& Event) {
    using namespace ConsoleEvents;
    if (const auto* started = std::get_if<PresentationStarted>(&Event.What)) {
        const Presentation& presented = started->Presented;
        // The index is taken before Add pushes, so it points at the entry about to be added.
        m_Held.at(ChannelIndex(presented.Channel)) = m_Entries.size();
        Add(presented.Start, Presented{presented.Channel, presented.Console, presented.Ascending,
                                       presented.Decision, std::nullopt});
    } else if (const auto* ended = std::get_if<PresentationEnded>(&Event.What)) {
        std::optional<std::size_t>& held = m_Held.at(ChannelIndex(ended->Presented.Channel));
        // An end with no held start is ignored, and the reset makes a second end for the same
        // presentation do nothing.
        if (held) {
            std::get<Presented>(m_Entries[*held].What).End = Since(ended->End);
            held.reset();
        }
    } else if (const auto* noise = std::get_if<ContinuousNoiseSwitched>(&Event.What)) {
        Add(Event.Time,
            ContinuousNoise{noise->On, Event.Console.Channel2, Event.Console.NoiseFrequency});
    } else if (const auto* link = std::get_if<PresentLinkSwitched>(&Event.What)) {
        Add(Event.Time, PresentLink{link->On});
    } else if (const auto* patient = std::get_if<PatientChanged>(&Event.What)) {
        Add(Event.Time, PatientChange{patient->Name, patient->CheckNumber, patient->Protected});
    }
    // Settings alone are not logged: every presentation carries them as presented.
}

void SessionLog::RecordAudiogram(double Now, AudiogramChange Change) {
    Add(Now, std::move(Change));
}
