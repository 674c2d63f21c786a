/*
 * Writes a session log by hand. Tone changes a private console state without logging anything.
 * Present, Stenger, Noise's switch-on, Quiet and Store append entries timed from the end of the
 * last presentation. Each presentation starts one pause after the previous one ended, and Store
 * copies channel 1's last level into Audiogram, masked while channel 2 sounds.
 */
#include "Logbook.h"

using namespace LogEntries;

namespace {

// Pauses in ms, used in turn and wrapping: the first four presentations wait 800, 1600, 1200 and
// 2400 ms, and the fifth waits 800 again.
constexpr std::array<std::int64_t, 4> Pauses{800, 1600, 1200, 2400};

} // namespace

Logbook::Logbook() {
    m_Console.ToneFrequency = m_Console.NoiseFrequency = 1000;
    m_Console.Channel2 = {.Ear = 1, .Transducer = 0, .Source = 1, .Level = 0};
}

// A pause set by Wait replaces the cycle for one call and is then reset. It does not advance the
// cycle's index, so the cycle resumes where it left off.
std::int64_t Logbook::NextStart() {
    const std::int64_t pause = m_Pause.value_or(Pauses[m_Pauses++ % Pauses.size()]);
    m_Pause.reset();
    m_Time = m_LastEnd + pause;
    return m_Time;
}

Logbook& Logbook::Wait(std::int64_t Pause) {
    m_Pause = Pause;
    return *this;
}

Logbook& Logbook::Tone(::Ear Ear, std::int16_t Frequency, Transducer Kind) {
    m_Console.Channel1.Ear = Index(Ear);
    m_Console.Channel1.Transducer = static_cast<std::int16_t>(Kind);
    m_Console.ToneFrequency = m_Console.NoiseFrequency = Frequency;
    m_Console.Channel2.Ear = Index(OtherEar(Ear));
    return *this;
}

// The logged snapshot shows channel 1 sounding, but m_Console keeps only the level, so Store later
// stores the last level presented.
Logbook& Logbook::Present(std::int16_t Level, bool Responded, std::int64_t Held) {
    ConsoleSnapshot console = m_Console;
    console.Channel1.Level = Level;
    console.Channel1.Sounding = true;
    m_Console.Channel1.Level = Level;
    const std::int64_t start = NextStart();
    m_LastEnd = start + Held;
    Log.push_back({start, Presented{1, console, false,
                                    ResponseDecision{.Responded = Responded,
                                                     .Probability = Responded ? 1.0f : 0.0f,
                                                     .Latency = std::nullopt,
                                                     .SideHeard = 0,
                                                     .PrincipalMaskers = std::nullopt},
                                    m_LastEnd}});
    return *this;
}

Logbook& Logbook::Search(std::int16_t Threshold) {
    const auto t = Threshold;
    // With Threshold 20 the levels are 30 yes, 20 yes, 10 no, 15 no, 20 yes, 10 no, 15 no, 20 yes:
    // eight entries ending on two ascending answers at 20.
    Present(t + 10, true).Present(t, true).Present(t - 10, false).Present(t - 5, false);
    return Present(t, true).Present(t - 10, false).Present(t - 5, false).Present(t, true);
}

Logbook& Logbook::Noise(std::int16_t Level) {
    // Only the switch-on is logged. Later level changes show only in the snapshots of later
    // presentations and in stored points.
    const bool wasOn = m_Console.Channel2.Continuous;
    m_Console.Channel2.Level = Level;
    m_Console.Channel2.Continuous = m_Console.Channel2.Sounding = true;
    if (!wasOn) {
        Log.push_back(
            {m_LastEnd + 100, ContinuousNoise{true, m_Console.Channel2, m_Console.NoiseFrequency}});
    }
    return *this;
}

Logbook& Logbook::Quiet() {
    m_Console.Channel2.Continuous = m_Console.Channel2.Sounding = false;
    Log.push_back(
        {m_LastEnd + 100, ContinuousNoise{false, m_Console.Channel2, m_Console.NoiseFrequency}});
    return *this;
}

Logbook& Logbook::Store(bool Responded) {
    const ChannelSettings& tone = m_Console.Channel1;
    AudiogramPoint point{EarOf(tone.Ear),
                         static_cast<Transducer>(tone.Transducer),
                         m_Console.ToneFrequency,
                         tone.Level,
                         Responded,
                         std::nullopt};
    // Channel 2 sounds from Noise until Quiet, so every point stored in between carries the
    // noise's level, transducer and ear.
    if (m_Console.Channel2.Sounding) {
        point.Masking = NoiseMasking{m_Console.Channel2.Level,
                                     static_cast<Transducer>(m_Console.Channel2.Transducer),
                                     EarOf(m_Console.Channel2.Ear)};
    }
    Audiogram.Store(point);
    Log.push_back({m_LastEnd + 200, AudiogramChange{AudiogramAction::Store, point}});
    return *this;
}

Logbook& Logbook::Plateau(std::int16_t Level, const std::vector<std::int16_t>& NoiseLevels) {
    for (const std::int16_t noise : NoiseLevels) {
        Noise(noise).Present(Level, true);
    }
    return Store();
}

// The log entry shows both channels sounding with presentations linked and channel 2's source set
// to 0. m_Console itself is left unchanged, and the answer stays at ResponseDecision's default.
Logbook& Logbook::Stenger() {
    ConsoleSnapshot console = m_Console;
    console.PresentLink = true;
    console.Channel2.Source = 0;
    console.Channel2.Sounding = console.Channel1.Sounding = true;
    const std::int64_t start = NextStart();
    m_LastEnd = start + 1500;
    Log.push_back({start, Presented{1, console, false, ResponseDecision{}, m_LastEnd}});
    return *this;
}
