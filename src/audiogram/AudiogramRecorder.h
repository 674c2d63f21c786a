#pragma once

#include "audiogram/AudiogramPoint.h"
#include "console/ConsoleObserver.h"

#include <optional>

// Turns the console into audiogram points. Watching the console, it keeps the last channel 1
// presentation, which tells whether the threshold on the dial was found under masking.
class AudiogramRecorder final : public ConsoleObserver {
public:
    void Observe(const ConsoleEvent& Event) override;

    // The last channel 1 presentation to the current patient, if any.
    const std::optional<Presentation>& LastSignal() const { return m_LastSignal; }

    // Channel 1's ear, transducer, frequency and level on Console as a point, answered or not.
    // It is masked when the last channel 1 presentation was of the same ear, transducer and
    // frequency and channel 2's narrow-band noise sounded on the other ear during it; the noise's
    // level, transducer and ear are those it sounded with.
    AudiogramPoint Point(const ConsoleSnapshot& Console, bool Responded) const;

private:
    std::optional<Presentation> m_LastSignal;
};
