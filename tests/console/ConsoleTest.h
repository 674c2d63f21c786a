#pragma once

#include "console/AudiometerMainForm.h"
#include "support/FakeConsoleServices.h"
#include "support/ScriptedRandom.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

// A console started in a fresh program directory, with scripted message boxes, file dialogs and
// random draws.
class ConsoleTest : public ::testing::Test {
protected:
    static constexpr float Centre = 0.5f; // a draw without jitter
    static constexpr SpinDirection Up = SpinDirection::Up;
    static constexpr SpinDirection Down = SpinDirection::Down;

    ConsoleTest() { form.CurrentPatient().UseRandomSource(random); }

    const ConsoleControls& Controls() const { return form.Controls(); }
    const ConsoleVariables& Variables() const { return form.Variables(); }

    // A press of a Present button that asks the patient, with the two draws of its decision.
    void PressSignal(float LeftDraw = Centre) {
        random.Queue(LeftDraw);
        random.Queue(Centre);
        form.cmdSignalPresentMouseDown();
    }
    void PressMasker(float LeftDraw = Centre) {
        random.Queue(LeftDraw);
        random.Queue(Centre);
        form.cmdMaskerPresentMouseDown();
    }
    void ClickUpDown1(SpinDirection Direction, int Times) {
        for (int i = 0; i < Times; ++i) {
            form.UpDown1Click(Direction);
        }
    }

    TempDirectory programDirectory;
    FakeConsoleServices services{programDirectory.Path().string()};
    ScriptedUserInterface ui;
    ScriptedRandom random;
    AudiometerMainForm form{services};
};
