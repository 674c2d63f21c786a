/*
 * Checks that AudiogramRecorder, registered as an observer of the console form, builds an
 * AudiogramPoint from the console. Channel one supplies the ear, transducer, frequency and level.
 * Masking is recorded only when noise on the other ear sounded during the last signal, and it is
 * dropped once the frequency, ear or patient changes. Each case builds a fresh WatchedConsole,
 * drives the form through its event handlers, then asks the recorder for a point from the form's
 * current snapshot, with randomness fixed so runs repeat.
 */
#include "audiogram/AudiogramRecorder.h"
#include "console/AudiometerMainForm.h"
#include "support/FakeConsoleServices.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ConsoleOptions;
using Expected::Transducer;

class NoJitter final : public RandomSource {
public:
    // Returns the middle of the uniform range on every call, so anything drawn from it is the same
    // on each run.
    float NextUniform() override { return 0.5f; }
};

// A console at start-up (left earphone tone at 30 dB, right earphone noise at 0 dB) watched by
// the recorder.
struct WatchedConsole {
    WatchedConsole() {
        // The random source and the observer are set up before any test event, so the recorder
        // sees every presentation from the first one.
        form.CurrentPatient().UseRandomSource(noJitter);
        form.AddObserver(recorder);
    }
    void PresentSignal() {
        // A press followed by a release makes one presentation, and this is what the recorder
        // keeps as the last signal.
        form.cmdSignalPresentMouseDown();
        form.cmdSignalPresentMouseUp();
    }
    // Each Up click raises channel two by one step; the cases show 10 steps from 0 dB reaching 50
    // and 8 steps reaching 40, so one step is 5 dB.
    void MaskerLevel(int Steps) {
        for (int i = 0; i < Steps; ++i) {
            form.UpDown2Click(SpinDirection::Up);
        }
    }
    // Combines the snapshot at the time of the call with what the recorder saw during the last
    // signal; the response is passed in, not read from the console.
    AudiogramPoint Stored(bool Responded = true) const {
        return recorder.Point(form.Snapshot(), Responded);
    }

    // Members are built in declaration order, so services gets the temporary directory's path
    // before the form is built from services.
    ScriptedUserInterface ui;
    TempDirectory directory;
    FakeConsoleServices services{directory.Path().string()};
    NoJitter noJitter;
    AudiometerMainForm form{services};
    AudiogramRecorder recorder;
};

TEST(AudiogramRecorder, StoresChannelOnesEarTransducerFrequencyAndLevel) {
    WatchedConsole console;
    console.form.optCh1EarClick(Right);
    console.form.optCh1TransducerClick(Insert);
    // From the start-up state, one Up on the frequency dial gives 2000 Hz here, and one Up on
    // channel one raises the tone from 30 to 35 dB.
    console.form.UpDown3Click(SpinDirection::Up);
    console.form.UpDown1Click(SpinDirection::Up);
    EXPECT_EQ(console.Stored(), (AudiogramPoint{Ear::Right, Transducer::Insert, 2000, 35, true, {}}));
    // Passing false changes only the Responded flag of the point.
    EXPECT_EQ(console.Stored(false).Responded, false);
}

struct MaskingCase {
    const char* Name;
    std::function<void(WatchedConsole&)> Test;
    std::optional<NoiseMasking> Masking;
};

TEST(AudiogramRecorder, APointIsMaskedOnlyByNoiseOnTheOtherEarDuringTheLastSignal) {
    // Each row pairs one sequence of console actions with the masking the stored point should
    // carry, where nullopt means unmasked. Masking is taken from the noise as it sounded at the
    // signal, not as it is when the point is stored.
    const MaskingCase cases[] = {
        {"no noise", [](WatchedConsole& c) { c.PresentSignal(); }, std::nullopt},
        {"nothing presented yet", [](WatchedConsole&) {}, std::nullopt},
        {"continuous noise on the other ear",
         [](WatchedConsole& c) {
             // Ten steps from 0 dB put the right earphone noise at 50 dB.
             c.MaskerLevel(10);
             c.form.chkCh2ContinuousClick(true);
             c.PresentSignal();
         },
         NoiseMasking{50, Transducer::Earphone, Ear::Right}},
        {"continuous noise through an insert",
         [](WatchedConsole& c) {
             c.form.optCh2TransducerClick(Insert);
             // Eight steps give 40 dB, and the insert becomes the masking transducer.
             c.MaskerLevel(8);
             c.form.chkCh2ContinuousClick(true);
             c.PresentSignal();
         },
         NoiseMasking{40, Transducer::Insert, Ear::Right}},
        // The signal press ends a held noise, so the patient hears the tone alone.
        {"noise held, then the signal pressed",
         [](WatchedConsole& c) {
             c.MaskerLevel(10);
             c.form.cmdMaskerPresentMouseDown();
             c.PresentSignal();
             c.form.cmdMaskerPresentMouseUp();
         },
         std::nullopt},
        {"noise on the same ear",
         [](WatchedConsole& c) {
             c.form.optCh1TransducerClick(Bone); // no same-ear warning for bone
             // Moving the noise to the left puts it on the tone's own ear, and same-ear noise is
             // not recorded as masking.
             c.form.optCh2EarClick(Left);
             c.form.chkCh2ContinuousClick(true);
             c.PresentSignal();
         },
         std::nullopt},
        {"a linked tone as masker",
         [](WatchedConsole& c) {
             // A tone on channel two is not noise, so presenting it linked with channel one
             // records no masking.
             c.form.optCh2SourceClick(ToneSource);
             c.form.chkCh1Ch2PresentLinkClick(true);
             c.PresentSignal();
         },
         std::nullopt},
        {"noise switched on after the signal",
         [](WatchedConsole& c) {
             c.PresentSignal();
             // Noise switched on only after the presentation did not sound during it.
             c.form.chkCh2ContinuousClick(true);
         },
         std::nullopt},
        {"noise switched off after the signal: what sounded counts",
         [](WatchedConsole& c) {
             c.form.chkCh2ContinuousClick(true);
             c.PresentSignal();
             c.form.chkCh2ContinuousClick(false);
         },
         NoiseMasking{0, Transducer::Earphone, Ear::Right}},
        {"noise level raised after the signal: the level it sounded with counts",
         [](WatchedConsole& c) {
             c.form.chkCh2ContinuousClick(true);
             c.PresentSignal();
             // The point keeps the 0 dB the noise had at the signal, not the 10 dB it reaches
             // afterwards.
             c.MaskerLevel(2);
         },
         NoiseMasking{0, Transducer::Earphone, Ear::Right}},
        {"the dial moved on to another frequency",
         [](WatchedConsole& c) {
             c.form.chkCh2ContinuousClick(true);
             c.PresentSignal();
             // Moving to another frequency after the signal drops the masking, because the
             // remembered signal no longer matches the point being stored.
             c.form.UpDown3Click(SpinDirection::Up);
         },
         std::nullopt},
        {"the other ear chosen since",
         [](WatchedConsole& c) {
             c.form.chkCh2ContinuousClick(true);
             c.PresentSignal();
             c.form.optCh1EarClick(Right);
         },
         std::nullopt},
        {"another patient since",
         [](WatchedConsole& c) {
             c.form.chkCh2ContinuousClick(true);
             c.PresentSignal();
             c.form.mnuEditPatientsClick();
         },
         std::nullopt},
    };
    for (const MaskingCase& row : cases) {
        // A fresh console for each row keeps one case's state from reaching the next.
        WatchedConsole console;
        row.Test(console);
        EXPECT_EQ(console.Stored().Masking, row.Masking) << row.Name;
    }
}

} // namespace
