/*
 * Builds audiogram points from the console's channel 1 settings, and adds masking from the last
 * signal presentation when that presentation was the same test. Observe keeps that presentation up
 * to date and clears it on a patient change, so Point is only accurate if every console event has
 * first been passed to Observe.
 */
#include "audiogram/AudiogramRecorder.h"

#include <variant>

namespace {

// The cast relies on the channel's transducer numbering matching Expected::Transducer.
Expected::Transducer TransducerOf(const ChannelSettings& Channel) {
    return static_cast<Expected::Transducer>(Channel.Transducer);
}

// The noise that masked the other ear during a presentation, if any.
std::optional<NoiseMasking> MaskingDuring(const ConsoleSnapshot& Presented) {
    const ChannelSettings& signal = Presented.Channel1;
    const ChannelSettings& masker = Presented.Channel2;
    // There is no masking when the noise was silent, or when it sounded in the same ear as the
    // signal, since only noise in the other ear counts.
    if (!Presented.NoiseSounding() || masker.Ear == signal.Ear) {
        return std::nullopt;
    }
    return NoiseMasking{masker.Level, TransducerOf(masker), EarOf(masker.Ear)};
}

// Levels are not compared, so noise heard during a presentation at 40 dB still marks a point
// recorded at 45 dB as masked.
bool SameTest(const ConsoleSnapshot& A, const ConsoleSnapshot& B) {
    return A.Channel1.Ear == B.Channel1.Ear && A.Channel1.Transducer == B.Channel1.Transducer &&
           A.ToneFrequency == B.ToneFrequency;
}

} // namespace

void AudiogramRecorder::Observe(const ConsoleEvent& Event) {
    if (const auto* started = std::get_if<ConsoleEvents::PresentationStarted>(&Event.What)) {
        // Only signal-channel presentations replace the kept one; a noise-only presentation leaves
        // it as it was.
        if (started->Presented.Channel == Presentation::Signal) {
            m_LastSignal = started->Presented;
        }
    } else if (std::holds_alternative<ConsoleEvents::PatientChanged>(Event.What)) {
        m_LastSignal.reset(); // presented to another patient
    }
}

AudiogramPoint AudiogramRecorder::Point(const ConsoleSnapshot& Console, bool Responded) const {
    AudiogramPoint point{.Ear = EarOf(Console.Channel1.Ear),
                         .Transducer = TransducerOf(Console.Channel1),
                         .Frequency = Console.ToneFrequency,
                         .Level = Console.Channel1.Level,
                         .Responded = Responded,
                         .Masking = std::nullopt};
    // Masking is attached only when the last signal was the same ear, transducer and frequency, so
    // noise from a test at another frequency is not carried over.
    if (m_LastSignal && SameTest(m_LastSignal->Console, Console)) {
        point.Masking = MaskingDuring(m_LastSignal->Console);
    }
    return point;
}
