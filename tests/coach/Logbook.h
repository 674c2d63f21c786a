#pragma once

#include "audiogram/TraineeAudiogram.h"
#include "session/LogEntry.h"

#include <array>
#include <cstdint>
#include <vector>

// Writes a session log by hand, as a trainee would have made it: presentations of channel 1 with
// the patient's answers, masking noise on the other ear, stored points. Tones last 1.5 s with
// pauses that vary, so that only what a test asks for breaks a rule.
class Logbook {
public:
    using Transducer = Expected::Transducer;

    Logbook();

    // Channel 1 from here on.
    Logbook& Tone(::Ear Ear, std::int16_t Frequency, Transducer Kind = Transducer::Earphone);
    Logbook& Present(std::int16_t Level, bool Responded, std::int64_t Held = 1500);
    // A textbook search of an ear that answers from Threshold up: 10 dB above, down by 10 after
    // an answer and up by 5 after none, until two ascending answers at Threshold.
    Logbook& Search(std::int16_t Threshold);
    // Continuous earphone noise at Level on the ear opposite channel 1 from here on, or none.
    Logbook& Noise(std::int16_t Level);
    Logbook& Quiet();
    // Stores channel 1's last level, masked when the noise sounds.
    Logbook& Store(bool Responded = true);
    Logbook& Measure(std::int16_t Threshold) { return Search(Threshold).Store(); }
    // The plateau search: the ear answers at Level under each noise level in turn; then stores.
    Logbook& Plateau(std::int16_t Level, const std::vector<std::int16_t>& NoiseLevels);
    // One presentation of a Stenger test at the current frequency.
    Logbook& Stenger();
    // The next pause lasts Pause ms instead of the varying one.
    Logbook& Wait(std::int64_t Pause);

    std::vector<LogEntry> Log;
    TraineeAudiogram Audiogram;

private:
    std::int64_t NextStart();

    ConsoleSnapshot m_Console;
    std::int64_t m_Time = 0;
    std::int64_t m_LastEnd = 0;
    std::optional<std::int64_t> m_Pause;
    std::size_t m_Pauses = 0;
};
