#pragma once

#include "audiogram/AudiogramRecorder.h"
#include "audiogram/TraineeAudiogram.h"
#include "coach/StengerTest.h"
#include "console/AudiometerMainForm.h"
#include "session/ObserverFanOut.h"
#include "session/SessionLog.h"
#include "support/FakeConsoleServices.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

// A careful trainee at the console model: presents with varied pauses, searches thresholds the
// textbook way, masks with the plateau method and stores what it finds, all logged as the program
// logs a session. The patient draws no jitter, so every answer follows from its parameters.
class ConsoleTrainee {
public:
    using Transducer = Expected::Transducer;

    ConsoleTrainee();

    Patient& Tested() { return form.CurrentPatient(); }

    void Tone(std::int16_t Ear, Transducer Kind, std::int16_t Frequency);
    void Level(std::int16_t Level);
    bool Present();
    void Store(bool Responded = true);
    // Searches channel 1's ear up 5 dB after no answer and down 10 after one, from 30 dB, until
    // two ascending answers at one level; stores it and returns it.
    std::int16_t Search();
    // The plateau search under earphone noise on the other ear from NoiseStart, from channel 1's
    // level; stores the masked threshold and returns it.
    std::int16_t MaskedSearch(std::int16_t NoiseStart);
    // Goes through the guided Stenger test until it is done.
    void RunStenger(StengerTest& Test);

    TempDirectory programDirectory;
    FakeConsoleServices services{programDirectory.Path().string()};
    ScriptedUserInterface ui;
    AudiometerMainForm form{services};
    AudiogramRecorder recorder;
    SessionLog log{0.0};
    ObserverFanOut watchers;
    TraineeAudiogram audiogram;

private:
    class NoJitter final : public RandomSource {
    public:
        float NextUniform() override { return 0.5f; }
    };

    void NoiseLevel(std::int16_t Level);

    NoJitter m_Random;
    std::size_t m_Presentations = 0;
};
