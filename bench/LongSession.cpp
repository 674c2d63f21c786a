/*
 * Builds the session entry by entry. It starts with a patient change at time zero, then adds one
 * Presented entry per presentation on a clock that advances between them. After each tenth
 * presentation it adds a Store entry and stores the same point in the record's audiogram.
 */
#include "LongSession.h"

using namespace LogEntries;

SessionRecord LongSession(std::size_t Presentations) {
    SessionRecord session;
    session.PatientName = "Benchmark patient";
    session.Log.push_back({0, PatientChange{session.PatientName, 0, false}});
    const std::int16_t frequencies[] = {250, 500, 1000, 2000, 3000, 4000, 6000, 8000};
    std::int64_t time = 1000;
    for (std::size_t i = 0; i < Presentations; ++i) {
        // Each ten presentations form a staircase, the ear alternates per staircase, and the
        // frequency moves on every two staircases. For example, i = 25 gives staircase 2, ear 0
        // and 500 Hz. After 160 presentations it cycles back to 250 Hz.
        const std::size_t staircase = i / 10;
        const auto ear = static_cast<std::int16_t>(staircase % 2);
        const bool masked = i % 10 >= 3;
        // Channel 1's level repeats 30, 35, 40, 45 with i % 4.
        ConsoleSnapshot console{.ToneFrequency = frequencies[staircase / 2 % 8],
                                .NoiseFrequency = frequencies[staircase / 2 % 8],
                                .PresentLink = false,
                                .LevelLink = false,
                                .Channel1 = {.Ear = ear,
                                             .Transducer = 0,
                                             .Source = 0,
                                             .Level = static_cast<std::int16_t>(30 + 5 * (i % 4)),
                                             .Continuous = false,
                                             .Sounding = true},
                                .Channel2 = {.Ear = static_cast<std::int16_t>(1 - ear),
                                             .Transducer = 1,
                                             .Source = 1,
                                             .Level = 50,
                                             .Continuous = masked,
                                             .Sounding = masked}};
        // This uses the same i % 4 as the level, so the patient responds at 40 and 45 and never at
        // 30 or 35. Latency stays empty unless there is a response.
        const bool responded = i % 4 >= 2;
        ResponseDecision decision{.Responded = responded,
                                  .Probability = responded ? 0.75f : 0.25f,
                                  .Latency = std::nullopt,
                                  .SideHeard = ear,
                                  .PrincipalMaskers = std::array<std::int16_t, 2>{0, 1}};
        if (responded) {
            decision.Latency = 0.45;
        }
        session.Log.push_back({time, Presented{1, console, i % 3 == 0, decision, time + 1500}});
        // The step between presentations is 2700 to 3900 ms; for example, i = 7 adds 2700 + 2 ×
        // 300 = 3300.
        time += 2700 + static_cast<std::int64_t>(i % 5) * 300;
        // This is the last presentation of the staircase. Its level alternates between 35 (i = 9,
        // 29, …) and 45 (i = 19, 39, …). The store is timed after the clock has moved on.
        if (i % 10 == 9) {
            const AudiogramPoint point{
                .Ear = EarOf(ear),
                .Transducer = Expected::Transducer::Earphone,
                .Frequency = console.ToneFrequency,
                .Level = console.Channel1.Level,
                .Responded = true,
                .Masking = NoiseMasking{50, Expected::Transducer::Insert, EarOf(console.Channel2.Ear)}};
            session.Log.push_back({time, AudiogramChange{AudiogramAction::Store, point}});
            // Storing the point keeps the record's audiogram in step with the logged stores.
            session.Audiogram.Store(point);
        }
    }
    return session;
}
