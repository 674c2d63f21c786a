/*
 * Drives the console's presentation buttons and dials and checks the resulting stimulus, the
 * indicator colours, the status text, the patient's response probability and the timing of the
 * response light. TickAt moves the fake clock to an offset from T0 and ticks the response timer,
 * so light timing is checked at exact moments. Decisions draw from a queued random source, and
 * PressSignal can be given a draw, such as HighDraw, to force an outcome. Scripted dialogs check
 * the same-ear warning and the message for a failed, undone action, after which controls and
 * variables must equal copies taken before.
 */
#include "ConsoleTest.h"

#include <cmath>

namespace {

using namespace ConsoleOptions;
// In these tests red marks a held presentation, white a released one, blue continuous noise and
// green the response light; nullopt means a colour never set.
constexpr Rgb Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, White{255, 255, 255};
// The largest float below 1.0, the highest draw a test can queue. It makes an unlikely response
// come out heard.
const float HighDraw = std::nextafter(1.0f, 0.0f);

class PresentationTest : public ConsoleTest {
protected:
    // Scripts the warning dialog that must come next: its text, exclamation style and title.
    void ExpectSameEarWarning() {
        ui.Expect({.Text = "Warning: stimulus and masker in same ear",
                   .Style = Ui::StyleExclamationOk,
                   .Title = "Orvik"});
    }
    // Yields nullopt while the response light has never been coloured.
    std::optional<Rgb> ResponseLight() const { return Controls().ResponsePresentLabel.BackColour; }
    // Moves the clock to Seconds after T0 and lets the response timer tick.
    void TickAt(double Seconds) {
        services.SetTime(T0 + Seconds);
        form.ResponseTimerTick();
    }

    // Base time for the light tests, so that TickAt(0.21) sets the clock to 1000.21.
    static constexpr double T0 = 1000.0;
};

TEST_F(PresentationTest, TheFirstPressPresentsTheConsoleAsItStarted) {
    PressSignal();
    const StimulusState& s = form.Stimulus();
    EXPECT_EQ(s.Tone1.Frequency, 1000);
    EXPECT_EQ(s.Tone1.Route, 0);
    EXPECT_EQ(s.Tone1.Level, 30);
    EXPECT_TRUE(s.Tone1.Present);
    EXPECT_FALSE(s.Tone2.Present);
    EXPECT_EQ(s.Noise.Route, 1);
    EXPECT_EQ(s.Noise.Level, 0);
    EXPECT_FALSE(s.Noise.Present);
    EXPECT_EQ(Controls().lblCh1Present.BackColour, Red);
    EXPECT_EQ(Controls().lblCh2Present.BackColour, std::nullopt);
    EXPECT_EQ(Controls().StatusLabel.Caption, "Heard on left");
    // At 30 dB the default patient hears for certain, so the press marks a response and starts the
    // response timer.
    EXPECT_TRUE(Variables().SignalOn && Variables().LastResponded);
    EXPECT_TRUE(services.ResponseTimerEnabled());

    form.cmdSignalPresentMouseUp();
    EXPECT_EQ(Controls().lblCh1Present.BackColour, White);
    EXPECT_FALSE(Variables().SignalOn);
}

TEST_F(PresentationTest, RoutesFollowTheTransducerAndEarOfEachChannel) {
    form.optCh1TransducerClick(Bone);
    form.optCh1EarClick(Right);
    form.optCh2TransducerClick(Insert);
    form.optCh2EarClick(Left);
    PressSignal();
    // Tone 2 and the noise both take channel 2's route, here the left insert.
    EXPECT_EQ(form.Stimulus().Tone1.Route, 5);
    EXPECT_EQ(form.Stimulus().Tone2.Route, 2);
    EXPECT_EQ(form.Stimulus().Noise.Route, 2);
}

// At 10 dB, the default patient's threshold, an ascending presentation is heard with
// probability 0.3 and a descending one with 0.7 (draws without jitter).
TEST_F(PresentationTest, PresentationsAscendUntilAResponseAndWhenTheLevelGoesUp) {
    // Four steps down from 30 dB reach the 10 dB threshold, so each step is 5 dB.
    ClickUpDown1(Down, 4);
    PressSignal();
    EXPECT_FLOAT_EQ(Variables().ResponseProbability, 0.3f) << "nothing answered yet";
    PressSignal();
    EXPECT_FLOAT_EQ(Variables().ResponseProbability, 0.3f) << "the last two unanswered";
    // A draw at the very top makes even the 0.3 chance a response.
    PressSignal(HighDraw); // heard thanks to the jitter
    EXPECT_TRUE(Variables().LastResponded);
    PressSignal();
    // After a response, a press at the same level counts as descending, giving 0.7.
    EXPECT_FLOAT_EQ(Variables().ResponseProbability, 0.7f) << "same level after a response";
    form.mnu1dBstepsClick();
    form.UpDown1Click(Up);
    PressSignal();
    // With 1 dB steps, 10 to 11 dB is an ascent, and one decibel above threshold gives 0.5.
    EXPECT_FLOAT_EQ(Variables().ResponseProbability, 0.5f) << "one decibel up ascends";
}

TEST_F(PresentationTest, TheLevelIsComparedWithThePreviousPresentationOfEitherButton) {
    ClickUpDown1(Down, 4);
    PressSignal(HighDraw);
    PressSignal();
    ASSERT_TRUE(Variables().LastResponded && Variables().PreviousResponded);
    form.mnu1dBstepsClick();
    form.UpDown1Click(Up); // 11 dB
    PressMasker();         // the noise at 0 dB goes unheard; channel 2's level did not go up
    EXPECT_FALSE(Variables().LastResponded);
    PressSignal();
    // The masker press becomes the previous presentation. Channel 1 was already at 11 dB then, so
    // this press is not an ascent.
    EXPECT_FLOAT_EQ(Variables().ResponseProbability, 0.9f)
        << "channel 1 was already at 11 dB at the masker's presentation: descending";
}

TEST_F(PresentationTest, TheSameEarWarningStopsOnePressPerChangeOfEarOrTransducer) {
    form.optCh2EarClick(Left);
    form.chkCh2ContinuousClick(true);
    ExpectSameEarWarning();
    // The warning returns before any draw, so no draw needs queuing and nothing sounds.
    form.cmdSignalPresentMouseDown(); // no draw: the patient is not asked
    EXPECT_TRUE(Variables().SameEarWarned);
    EXPECT_FALSE(Variables().SignalOn);
    EXPECT_EQ(Controls().lblCh1Present.BackColour, std::nullopt);
    EXPECT_FALSE(form.Stimulus().Tone1.Present);

    // With SameEarWarned set, the next press with unchanged settings goes through.
    PressSignal();
    EXPECT_TRUE(form.Stimulus().Tone1.Present);
    form.cmdSignalPresentMouseUp();

    // Each change clears SameEarWarned, even a repeat click on channel 2's already chosen left
    // ear, so the following press is warned again.
    const std::function<void()> changes[] = {
        [&] { form.optCh2EarClick(Left); },
        [&] { form.optCh1EarClick(Left); },
        [&] { form.optCh2TransducerClick(Earphone); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_FALSE(Variables().SameEarWarned);
        ExpectSameEarWarning();
        form.cmdSignalPresentMouseDown();
    }
}

// Channel 2 in the left ear warns neither without continuous noise nor once channel 1 uses bone
// conduction.
TEST_F(PresentationTest, NoSameEarWarningForBoneOrWithoutContinuousNoise) {
    form.optCh2EarClick(Left);
    PressSignal();
    form.chkCh2ContinuousClick(true);
    form.optCh1TransducerClick(Bone);
    PressSignal();
    EXPECT_TRUE(form.Stimulus().Tone1.Present);
    EXPECT_FALSE(Variables().SameEarWarned);
}

TEST_F(PresentationTest, ContinuousNoiseSoundsThroughEveryPresentation) {
    form.chkCh2ContinuousClick(true);
    EXPECT_EQ(Controls().lblCh2Present.BackColour, Blue);
    EXPECT_FALSE(Controls().cmdMaskerPresent.Enabled);
    // A press on the disabled masker button takes no draw and turns no masker on.
    form.cmdMaskerPresentMouseDown(); // disabled: no draw, no change
    EXPECT_FALSE(Variables().NoiseMaskerOn);

    PressSignal();
    EXPECT_TRUE(form.Stimulus().Noise.Present);
    EXPECT_EQ(Controls().lblCh2Present.BackColour, Blue);

    form.chkCh2ContinuousClick(false);
    // Turning continuous noise off repaints channel 2 white and enables its button again.
    EXPECT_EQ(Controls().lblCh2Present.BackColour, White);
    EXPECT_TRUE(Controls().cmdMaskerPresent.Enabled);
    PressSignal();
    EXPECT_FALSE(form.Stimulus().Noise.Present);
}

TEST_F(PresentationTest, LinkPresentSoundsBothTonesAtTheToneDialsFrequency) {
    form.mnuOptionsAdvancedClick();
    form.mnuFrequenciesLinkedClick();
    form.UpDown3Click(Up);
    // With the dials unlinked, the tone goes up to 2000 and the noise down to 500.
    form.UpDown4Click(Down); // tone 2000, noise 500
    form.optCh2SourceClick(ToneSource);
    form.chkCh1Ch2PresentLinkClick(true);
    EXPECT_FALSE(Controls().cmdMaskerPresent.Enabled);

    PressSignal();
    const StimulusState& s = form.Stimulus();
    EXPECT_TRUE(s.Tone1.Present && s.Tone2.Present);
    EXPECT_FALSE(s.Noise.Present);
    // With the link, tone 2 takes the tone dial's 2000, while the noise dial keeps 500.
    EXPECT_EQ(s.Tone2.Frequency, 2000);
    EXPECT_EQ(s.Noise.Frequency, 500);
    EXPECT_EQ(Controls().lblCh1Present.BackColour, Red);
    // Only channel 1's indicator turns red, even though both tones sound.
    EXPECT_EQ(Controls().lblCh2Present.BackColour, std::nullopt) << "keeps its colour";

    form.chkCh1Ch2PresentLinkClick(false);
    EXPECT_TRUE(Controls().cmdMaskerPresent.Enabled);
}

TEST_F(PresentationTest, TheMaskerButtonPresentsChannel2Alone) {
    struct Case {
        const char* Name;
        std::int16_t Source;
        // The number of channel 2 level steps before the press.
        int LevelUps; // from 0 dB on the right earphone
        // Which channel 2 stimulus must be present.
        bool Tone2, Noise;
        // The expected status caption, empty when the patient does not hear.
        const char* Status;
    };
    const Case cases[] = {
        {"unheard tone", ToneSource, 0, true, false, ""},
        {"heard tone", ToneSource, 10, true, false, "Heard on right"},
        {"unheard noise", NoiseSource, 0, false, true, ""},
        {"heard noise", NoiseSource, 6, false, true, "Heard on right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh console for each case, sharing the fixture's services and random source.
        AudiometerMainForm console(services);
        console.CurrentPatient().UseRandomSource(random);
        console.optCh2SourceClick(c.Source);
        for (int i = 0; i < c.LevelUps; ++i) {
            console.UpDown2Click(Up);
        }
        random.Queue(Centre);
        random.Queue(Centre);
        console.cmdMaskerPresentMouseDown();
        const StimulusState& s = console.Stimulus();
        EXPECT_FALSE(s.Tone1.Present);
        EXPECT_EQ(s.Tone2.Present, c.Tone2);
        EXPECT_EQ(s.Noise.Present, c.Noise);
        EXPECT_EQ(console.Controls().StatusLabel.Caption, c.Status);
        // Channel 2 turns red whether or not the patient hears.
        EXPECT_EQ(console.Controls().lblCh2Present.BackColour, Red);
        EXPECT_EQ(console.Controls().lblCh1Present.BackColour, std::nullopt);
        console.cmdMaskerPresentMouseUp();
        EXPECT_EQ(console.Controls().lblCh2Present.BackColour, White);
        EXPECT_FALSE(console.Variables().NoiseMaskerOn);
    }
}

// A certain press lights at 0.2 s. The light goes out at the later of release plus 0.2 s and
// lighting plus 0.5 s: a release at 0.1 gives 0.7, and one at 3.0 gives 3.2.
TEST_F(PresentationTest, TheResponseLightComesAfterTheDelayAndStaysOnAtLeastHalfASecond) {
    struct Case {
        const char* Name;
        double Release; // seconds after the press
        double Off;     // when the light goes out
    };
    const Case cases[] = {
        {"released at once", 0.1, 0.7},
        {"held for 3 s", 3.0, 3.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AudiometerMainForm console(services);
        console.CurrentPatient().UseRandomSource(random);
        // Sets the clock, ticks the timer and returns the light's colour after the tick.
        auto tickAt = [&](double Seconds) {
            services.SetTime(T0 + Seconds);
            console.ResponseTimerTick();
            return console.Controls().ResponsePresentLabel.BackColour;
        };
        services.SetTime(T0);
        random.Queue(Centre);
        random.Queue(Centre);
        console.cmdSignalPresentMouseDown(); // certain: probability 1
        EXPECT_EQ(tickAt(0.19), std::nullopt);
        EXPECT_EQ(tickAt(0.21), Green);
        services.SetTime(T0 + c.Release);
        console.cmdSignalPresentMouseUp();
        EXPECT_EQ(tickAt(c.Off - 0.01), Green);
        EXPECT_TRUE(services.ResponseTimerEnabled());
        EXPECT_EQ(tickAt(c.Off + 0.01), White);
        // Once the light is out, the service timer and the form's timer control are both disabled.
        EXPECT_FALSE(services.ResponseTimerEnabled());
        EXPECT_FALSE(console.Controls().ResponseTimer.Enabled);
    }
}

// At the 10 dB threshold a 0.99 draw still responds. The light comes between 0.45 and 0.55 s,
// later than the 0.2 s of a certain response.
TEST_F(PresentationTest, AnUncertainResponseLightsLater) {
    ClickUpDown1(Down, 4);
    services.SetTime(T0);
    PressSignal(0.99f); // heard with probability about 0.69
    ASSERT_TRUE(Variables().LastResponded);
    TickAt(0.45);
    EXPECT_EQ(ResponseLight(), std::nullopt);
    TickAt(0.55);
    EXPECT_EQ(ResponseLight(), Green);
}

// The answered first press sets the light for T0 + 0.2. The unanswered press at -10 dB (eight 5 dB
// steps below 30) must not move it, so the light still comes on at 0.21.
TEST_F(PresentationTest, AnUnansweredPresentationLeavesAPendingLightAlone) {
    services.SetTime(T0);
    PressSignal();
    form.cmdSignalPresentMouseUp();
    ClickUpDown1(Down, 8);
    services.SetTime(T0 + 0.1);
    PressSignal();
    EXPECT_FALSE(Variables().LastResponded);
    EXPECT_EQ(Variables().ResponseOnTime, T0 + 0.2);
    TickAt(0.21);
    EXPECT_EQ(ResponseLight(), Green);
}

// Released at T0, the light would go out at 0.7. A new answered press at 0.5 clears the off time,
// so the light holds through 2.0 and goes out within 0.21 s of the second release.
TEST_F(PresentationTest, ANewResponseKeepsTheLightOnUntilItsOwnRelease) {
    services.SetTime(T0);
    PressSignal();
    form.cmdSignalPresentMouseUp(); // off at 0.7
    TickAt(0.3);
    services.SetTime(T0 + 0.5);
    PressSignal();
    EXPECT_EQ(Variables().ResponseOffTime, std::nullopt);
    TickAt(2.0);
    EXPECT_EQ(ResponseLight(), Green);
    services.SetTime(T0 + 2.0);
    form.cmdSignalPresentMouseUp();
    TickAt(2.21);
    EXPECT_EQ(ResponseLight(), White);
}

TEST_F(PresentationTest, AnUnansweredToneTellsWhichMaskingStoppedIt) {
    // Noise at 100 dB in the right earphone crosses the head and masks the left ear's 30 dB tone.
    for (int i = 0; i < 20; ++i) {
        // Twenty 5 dB steps take the masker from 0 to 100 dB.
        form.UpDown2Click(Up);
    }
    form.chkCh2ContinuousClick(true);
    PressSignal();
    EXPECT_FALSE(Variables().LastResponded);
    EXPECT_EQ(Controls().StatusLabel.Caption, "Masking is peripheral left");
    // The caption is set even though the label stays hidden for this patient.
    EXPECT_FALSE(Controls().StatusLabel.Visible) << "shown only for a patient set to show it";
}

TEST_F(PresentationTest, AFaultInThePatientModelLeavesTheConsoleAsItWas) {
    PressSignal();
    form.cmdSignalPresentMouseUp();
    // Sets a threshold to the int16 minimum so that the next decision overflows.
    form.CurrentPatient().SetLabsThreshSignal(2, -32768);
    const ConsoleControls controls = Controls();
    const ConsoleVariables variables = Variables();
    ui.Expect({.Text = "The last action could not be completed and was undone: 16-bit level "
                       "overflow",
               .Style = Ui::StyleStopOk,
               .Title = "Orvik"});
    random.Queue(Centre);
    random.Queue(Centre);
    form.cmdSignalPresentMouseDown();
    EXPECT_EQ(Controls(), controls);
    EXPECT_EQ(Variables(), variables);
}

TEST_F(PresentationTest, AnOptionIndexOutsideItsArrayIsReportedAndChangesNothing) {
    const ConsoleControls controls = Controls();
    ui.Expect({.Text = "The last action could not be completed and was undone: option 2 of an "
                       "array of 2",
               .Style = Ui::StyleStopOk,
               .Title = "Orvik"});
    // Option index 2 in an array of two options; the error message must be shown and no control
    // may change.
    form.optCh1EarClick(2);
    EXPECT_EQ(Controls(), controls);
}

} // namespace
