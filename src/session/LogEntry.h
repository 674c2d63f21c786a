#pragma once

#include "audiogram/AudiogramPoint.h"
#include "console/ConsoleSnapshot.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

// What a session log holds: one entry per thing the trainee did that matters to the test, with
// the time in milliseconds since the session started. Presentations carry everything needed to
// judge the procedure afterwards without the console: both channels as presented, the ascending
// flag the console used and the patient's decision.
namespace LogEntries {

// One press of a Present button, from the press to the release.
struct Presented {
    std::int16_t Channel = Presentation::Signal; // 1 or 2
    ConsoleSnapshot Console;                     // both channels as presented
    bool Ascending = false;
    ResponseDecision Decision;
    std::optional<std::int64_t> End; // ms since the start; empty while the button is held

    // How long the button was held, in ms; empty while it is held.
    std::optional<std::int64_t> Duration(std::int64_t Start) const;
    // Channel 2's narrow-band noise sounded on the ear opposite channel 1 during it.
    bool MaskedOtherEar() const;

    bool operator==(const Presented&) const = default;
};

// Channel 2's noise began or stopped sounding through every presentation.
struct ContinuousNoise {
    bool On = false;
    ChannelSettings Noise;           // channel 2 after the switch
    std::int16_t NoiseFrequency = 0; // Hz

    bool operator==(const ContinuousNoise&) const = default;
};

// "Link present" was checked or unchecked.
struct PresentLink {
    bool On = false;
    bool operator==(const PresentLink&) const = default;
};

// The console presents to another patient from here on.
struct PatientChange {
    std::string Name;
    std::int32_t CheckNumber = 0;
    bool Protected = false;
    bool operator==(const PatientChange&) const = default;
};

enum class AudiogramAction : std::int16_t { Store, NoResponse, Delete, Undo, Redo, Clear };

// A change of the trainee's audiogram. Replaying the changes in order on an empty audiogram gives
// the audiogram at any point of the session.
struct AudiogramChange {
    AudiogramAction Action = AudiogramAction::Store;
    // The point stored (Store, NoResponse) or deleted (Delete); empty for the others.
    std::optional<AudiogramPoint> Point;
    bool operator==(const AudiogramChange&) const = default;
};

} // namespace LogEntries

using LogEvent =
    std::variant<LogEntries::Presented, LogEntries::ContinuousNoise, LogEntries::PresentLink,
                 LogEntries::PatientChange, LogEntries::AudiogramChange>;

struct LogEntry {
    std::int64_t Time = 0; // ms since the session started; for a presentation, its start
    LogEvent What;

    bool operator==(const LogEntry&) const = default;
};
