/*
 * Builds one SessionRecord that holds every kind of log entry, for the file tests and the
 * benchmark. A patient change and a continuous-noise switch come first, then Presentations channel
 * 1 presentations 2300 ms apart, then a present-link entry, store, undo and redo of one audiogram
 * point, and a channel 2 presentation with no end. The patient name holds quotes and a comma, the
 * check number is negative, and the seed is above the signed 32-bit range. The record's audiogram
 * holds the stored point and a left 500 Hz no response.
 */
#include "SessionSamples.h"

namespace SessionSamples {

using namespace LogEntries;

SessionRecord Session(std::size_t Presentations) {
    SessionRecord session;
    session.Mode = SessionMode::Exam;
    session.ExamCode = "SPRING-1";
    session.Seed = 4000000000u;
    session.Trainee = "Ana Trainee, s1234";
    session.PatientName = "Mrs \"Quoted\", Comma";
    session.CheckNumber = -123456;
    session.Log.push_back({0, PatientChange{session.PatientName, session.CheckNumber, true}});
    ConsoleSnapshot console{.ToneFrequency = 1000,
                            .NoiseFrequency = 1000,
                            .PresentLink = false,
                            .LevelLink = false,
                            .Channel1 = {.Ear = 1, .Transducer = 1, .Source = 0, .Level = 40},
                            .Channel2 = {.Ear = 0, .Transducer = 1, .Source = 1, .Level = 50}};
    // The logged noise is channel 2 made continuous and sounding; it then replaces channel 2 in
    // the snapshot, so every later presentation shows the noise on.
    ChannelSettings noise = console.Channel2;
    noise.Continuous = noise.Sounding = true;
    session.Log.push_back({250, ContinuousNoise{true, noise, 1000}});
    console.Channel2 = noise;
    std::int64_t time = 1000;
    // Every third presentation, i % 3 == 2, has no response, and the level is 40 dB at i % 3 == 0
    // and 45 otherwise. For example, i = 2 starts at 1000 + 2 * 2300 = 5600, is 45 dB and
    // unanswered, and ends at 5600 + 1200 + 2 = 6802.
    for (std::size_t i = 0; i < Presentations; ++i) {
        const bool responded = i % 3 != 2;
        console.Channel1.Level = static_cast<std::int16_t>(40 + (i % 3 == 0 ? 0 : 5));
        console.Channel1.Sounding = true;
        ResponseDecision decision{.Responded = responded,
                                  .Probability = responded ? 0.8125f : 0.1f,
                                  .Latency = std::nullopt,
                                  .SideHeard = 1,
                                  .PrincipalMaskers = std::array<std::int16_t, 2>{1, 0}};
        if (responded) {
            // Latency is 0.2 + (1.0 - 0.8125) = 0.3875 s for every response, and stays empty
            // without one.
            decision.Latency = 0.2 + (1.0 - 0.8125f);
        }
        session.Log.push_back(
            {time, Presented{1, console, i % 2 == 0, decision, time + 1200 + std::int64_t(i % 7)}});
        time += 2300;
    }
    session.Log.push_back({time, PresentLink{true}});
    const AudiogramPoint point{.Ear = Ear::Right,
                               .Transducer = Expected::Transducer::Insert,
                               .Frequency = 1000,
                               .Level = 40,
                               .Responded = true,
                               .Masking = NoiseMasking{50, Expected::Transducer::Insert, Ear::Left}};
    session.Log.push_back({time + 10, AudiogramChange{AudiogramAction::Store, point}});
    session.Log.push_back({time + 20, AudiogramChange{AudiogramAction::Undo, std::nullopt}});
    session.Log.push_back({time + 30, AudiogramChange{AudiogramAction::Redo, std::nullopt}});
    // A presentation still held when the session was saved.
    session.Log.push_back({time + 40, Presented{2, console, true, {}, std::nullopt}});
    session.Audiogram.Store(point);
    session.Audiogram.Store(
        {.Ear = Ear::Left, .Frequency = 500, .Level = 110, .Responded = false, .Masking = std::nullopt});
    return session;
}

} // namespace SessionSamples
