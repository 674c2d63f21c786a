/*
 * Checks what the console tells an added observer when the user acts: each press and release of a
 * presentation button, switches of continuous noise and of the present link, settings changes and
 * patient edits. Refused or undone actions must tell nothing. RecordingObserver stores every
 * ConsoleEvent in arrival order, and Of<Kind> filters them by variant alternative so a test can
 * count or compare one kind. The fixture adds the observer in its constructor, and tests clear
 * Events to look only at what follows. The last test runs a watched and an unwatched console side
 * by side to show that observing alters no decision and no random draw.
 */
#include "ConsoleTest.h"
#include "ConsoleWorkout.h"

#include <functional>
#include <variant>
#include <vector>

namespace {

using namespace ConsoleOptions;
using namespace ConsoleEvents;

// Keeps every event it is told.
class RecordingObserver final : public ConsoleObserver {
public:
    // Appends without filtering, so Events keeps the exact order in which the form reported them.
    void Observe(const ConsoleEvent& Event) override { Events.push_back(Event); }
    // The events of one kind, in order.
    template <typename Kind> std::vector<Kind> Of() const {
        std::vector<Kind> found;
        for (const ConsoleEvent& event : Events) {
            // get_if yields null for events whose What holds another alternative, so those events
            // are skipped and the result may be empty.
            if (const auto* what = std::get_if<Kind>(&event.What)) {
                found.push_back(*what);
            }
        }
        return found;
    }
    // Public so tests can index events, count them and clear them between steps.
    std::vector<ConsoleEvent> Events;
};

class ObserverTest : public ConsoleTest {
protected:
    // The base fixture and the observer member are built before this body runs, so the observer is
    // registered before any test action and sees every event.
    ObserverTest() { form.AddObserver(observer); }
    RecordingObserver observer;
};

// A press at time 50 must give exactly one PresentationStarted. A release at 51.5 must add one
// PresentationEnded carrying the same presentation, so its duration is 51.5 - 50 = 1.5.
TEST_F(ObserverTest, ASignalPresentationIsToldWithItsDecisionWhenPressedAndAgainWhenReleased) {
    services.SetTime(50.0);
    PressSignal();
    ASSERT_EQ(observer.Events.size(), 1u);
    // std::get throws if the first event holds another kind, which fails the test instead of
    // reading a wrong field.
    const Presentation started = std::get<PresentationStarted>(observer.Events[0].What).Presented;
    EXPECT_EQ(started.Channel, 1);
    EXPECT_EQ(started.Start, 50.0);
    EXPECT_TRUE(started.Ascending);
    const ConsoleSnapshot& console = started.Console;
    EXPECT_EQ(console.ToneFrequency, 1000);
    EXPECT_EQ(console.Channel1, (ChannelSettings{.Ear = Left, .Level = 30, .Sounding = true}));
    EXPECT_EQ(console.Channel2, (ChannelSettings{.Ear = Right, .Source = NoiseSource, .Level = 0}));
    // 30 dB is 20 dB above the default patient's threshold: heard for certain, on the left.
    EXPECT_TRUE(started.Decision.Responded);
    EXPECT_EQ(started.Decision.Probability, 1.0f);
    EXPECT_EQ(started.Decision.Latency, 0.2);
    EXPECT_EQ(started.Decision.SideHeard, 0);
    EXPECT_EQ(started.Decision.PrincipalMaskers, (std::array<std::int16_t, 2>{0, 0}));

    services.SetTime(51.5);
    form.cmdSignalPresentMouseUp();
    ASSERT_EQ(observer.Events.size(), 2u);
    const PresentationEnded ended = std::get<PresentationEnded>(observer.Events[1].What);
    // The ended event holds a copy equal to the started presentation, including its snapshot and
    // decision.
    EXPECT_EQ(ended.Presented, started);
    EXPECT_EQ(ended.End, 51.5);
    EXPECT_EQ(ended.Duration(), 1.5);
    // The event's own snapshot is taken after the release, so channel 1 no longer sounds, while
    // the presentation still records that it did.
    EXPECT_FALSE(observer.Events[1].Console.Channel1.Sounding);
}

TEST_F(ObserverTest, ContinuousNoiseIsToldOnAndOffWhetherByItsBoxOrByTheSource) {
    form.chkCh2ContinuousClick(true);
    EXPECT_TRUE(observer.Events.back().Console.NoiseSounding());
    form.chkCh2ContinuousClick(false);
    form.chkCh2ContinuousClick(true);
    form.optCh2SourceClick(ToneSource); // leaving the noise ends continuous masking
    // Four switches are expected: on, off, on, then off. The last one comes from the source
    // change, not from the checkbox.
    EXPECT_EQ(observer.Of<ContinuousNoiseSwitched>(),
              (std::vector<ContinuousNoiseSwitched>{{true}, {false}, {true}, {false}}));
    EXPECT_FALSE(observer.Events.back().Console.NoiseSounding());
}

TEST_F(ObserverTest, AHeldNoiseIsToldWithoutPrincipalMaskers) {
    PressMasker();
    const auto started = observer.Of<PresentationStarted>();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].Presented.Channel, 2);
    EXPECT_TRUE(started[0].Presented.Console.NoiseSounding());
    EXPECT_FALSE(started[0].Presented.Console.Channel1.Sounding);
    // PrincipalMaskers converts to false for a noise presentation on channel 2.
    EXPECT_FALSE(started[0].Presented.Decision.PrincipalMaskers) << "judged without them";
}

TEST_F(ObserverTest, ContinuousNoiseSoundsThroughASignalPresentation) {
    form.chkCh2ContinuousClick(true);
    PressSignal();
    const auto started = observer.Of<PresentationStarted>();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].Presented.Console.NoiseSounding());
    EXPECT_TRUE(started[0].Presented.Console.Channel2.Continuous);
}

TEST_F(ObserverTest, TheLinkedToneSoundsOnlyWithChannelOne) {
    form.optCh2SourceClick(ToneSource);
    form.chkCh1Ch2PresentLinkClick(true);
    // Checking the link box with a tone source on channel 2 tells one PresentLinkSwitched event.
    EXPECT_EQ(observer.Of<PresentLinkSwitched>(), (std::vector{PresentLinkSwitched{true}}));
    PressSignal();
    const Presentation presented = observer.Of<PresentationStarted>().at(0).Presented;
    EXPECT_TRUE(presented.Console.PresentLink);
    EXPECT_TRUE(presented.Console.Channel2.Sounding);
    form.cmdSignalPresentMouseUp();
    // Once channel 1 is released, the linked channel 2 tone stops too.
    EXPECT_FALSE(observer.Events.back().Console.Channel2.Sounding);

    // Cleared so that only the source change's events are counted: a SettingsChanged, then
    // PresentLinkSwitched off.
    observer.Events.clear();
    form.optCh2SourceClick(NoiseSource); // unchecks the link with the tone source
    ASSERT_EQ(observer.Events.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<SettingsChanged>(observer.Events[0].What));
    EXPECT_EQ(std::get<PresentLinkSwitched>(observer.Events[1].What).On, false);
}

TEST_F(ObserverTest, AChannelTwoToneSoundsWhileItsButtonIsHeld) {
    form.optCh2SourceClick(ToneSource);
    PressMasker();
    const Presentation presented = observer.Of<PresentationStarted>().at(0).Presented;
    EXPECT_TRUE(presented.Console.Channel2.Sounding);
    // With a tone on channel 2, the decision carries principal maskers, unlike the held noise in
    // the test above.
    EXPECT_TRUE(presented.Decision.PrincipalMaskers) << "a tone decision";
    form.cmdMaskerPresentMouseUp();
    EXPECT_EQ(observer.Of<PresentationEnded>().size(), 1u);
    EXPECT_FALSE(observer.Events.back().Console.Channel2.Sounding);
}

// Each row: what the user does, and the kinds of event told, in order.
struct SettingCase {
    // Shown in failure messages to say which row failed.
    const char* Name;
    std::function<void(AudiometerMainForm&)> Action;
    // The expected number of SettingsChanged events. It is also the expected total, since no other
    // kind may appear.
    std::size_t SettingsEvents;
};

// Rows run in order on one form, so "same ear again" relies on the row before it having already
// set the right ear, and then tells nothing.
TEST_F(ObserverTest, SettingsAreToldOnlyWhenAChannelOrADialChanged) {
    const SettingCase cases[] = {
        {"level up", [](AudiometerMainForm& f) { f.UpDown1Click(SpinDirection::Up); }, 1},
        {"masker level", [](AudiometerMainForm& f) { f.UpDown2Click(SpinDirection::Up); }, 1},
        {"frequency", [](AudiometerMainForm& f) { f.UpDown3Click(SpinDirection::Up); }, 1},
        {"ear", [](AudiometerMainForm& f) { f.optCh1EarClick(Right); }, 1},
        {"same ear again", [](AudiometerMainForm& f) { f.optCh1EarClick(Right); }, 0},
        {"transducer", [](AudiometerMainForm& f) { f.optCh2TransducerClick(Insert); }, 1},
        {"1-dB steps", [](AudiometerMainForm& f) { f.mnu1dBstepsClick(); }, 0},
        {"about box", [](AudiometerMainForm& f) { f.mnuHelpAboutClick(); }, 0},
        {"timer tick", [](AudiometerMainForm& f) { f.ResponseTimerTick(); }, 0},
    };
    for (const SettingCase& row : cases) {
        observer.Events.clear();
        row.Action(form);
        EXPECT_EQ(observer.Of<SettingsChanged>().size(), row.SettingsEvents) << row.Name;
        // The total must equal the SettingsChanged count, so menu clicks, the about box and timer
        // ticks tell no other kind either.
        EXPECT_EQ(observer.Events.size(), row.SettingsEvents) << row.Name;
    }
}

// Moving channel 2 to the left ear with continuous noise puts masker and stimulus in the same ear
// as channel 1's default left ear. The scripted warning then stops the press, and neither the
// press nor the release tells anything.
TEST_F(ObserverTest, APressStoppedByTheSameEarWarningPresentsNothingAndEndsNothing) {
    form.optCh2EarClick(Left);
    form.chkCh2ContinuousClick(true);
    observer.Events.clear();
    ui.Expect({.Text = "Warning: stimulus and masker in same ear",
               .Style = Ui::StyleExclamationOk,
               .Title = "Orvik"});
    form.cmdSignalPresentMouseDown();
    form.cmdSignalPresentMouseUp();
    EXPECT_TRUE(observer.Events.empty());
}

// Index 2 is outside a two-option array, so the action is undone with a stop message and tells no
// event.
TEST_F(ObserverTest, AnEventThatFailedAndWasUndoneTellsNothing) {
    ui.Expect({.Text = "The last action could not be completed and was undone: option 2 of an "
                       "array of 2",
               .Style = Ui::StyleStopOk,
               .Title = "Orvik"});
    form.optCh1EarClick(2);
    EXPECT_TRUE(observer.Events.empty());
}

// The fake editor changes the patient either way. Only a confirmed edit is told, as one
// PatientChanged with name, check number and protected flag.
TEST_F(ObserverTest, AConfirmedEditorTellsTheNewPatientAndACancelledOneNothing) {
    services.PatientEditor = [](Patient& Current, const std::string&) {
        Current.SetPatientName("Ann Example");
        Current.SetProtected(true);
        Current.SetCheckNumberDirect(4711);
    };
    services.EditorConfirmed = false;
    form.mnuEditPatientsClick();
    EXPECT_TRUE(observer.Events.empty());
    services.EditorConfirmed = true;
    form.mnuEditPatientsClick();
    EXPECT_EQ(observer.Of<PatientChanged>(),
              (std::vector{PatientChanged{"Ann Example", 4711, true}}));
}

TEST_F(ObserverTest, TheSnapshotFollowsTheDials) {
    form.mnuOptionsAdvancedClick();
    // Unlinking lets the noise dial move alone. One step down takes noise from 1000 to 500 while
    // the tone stays at 1000.
    form.mnuFrequenciesLinkedClick(); // unlinked
    form.UpDown4Click(SpinDirection::Down);
    form.optCh1TransducerClick(Bone);
    form.chkCh2ContinuousClick(true);
    const ConsoleSnapshot console = form.Snapshot();
    EXPECT_EQ(console.ToneFrequency, 1000);
    EXPECT_EQ(console.NoiseFrequency, 500);
    // Frequency picks the dial that matches the channel's source: the tone dial for channel 1 and
    // the noise dial for channel 2.
    EXPECT_EQ(console.Frequency(console.Channel1), 1000);
    EXPECT_EQ(console.Frequency(console.Channel2), 500);
    EXPECT_EQ(console.Channel1.Transducer, Bone);
    // Continuous noise counts as sounding with no button held, while channel 1 stays silent.
    EXPECT_TRUE(console.Channel2.Continuous && console.Channel2.Sounding);
    EXPECT_FALSE(console.Channel1.Sounding);
}

// Two consoles on patients with the same random sequence, one watched and one not, go through
// the same events: every decision, every control and the next draw stay the same.
TEST(ObserverSequenceTest, WatchingTheConsoleChangesNoDecisionAndNoDraw) {
    ScriptedUserInterface ui;
    TempDirectory directory;
    FakeConsoleServices services{directory.Path().string()};
    // Each console gets its own source. The final NextUniform comparison shows that both consumed
    // the same number of draws.
    SeededRandom watchedRandom, plainRandom;
    // Both forms share one services object, so one clock and one directory serve both.
    AudiometerMainForm watched{services}, plain{services};
    watched.CurrentPatient().UseRandomSource(watchedRandom);
    plain.CurrentPatient().UseRandomSource(plainRandom);
    RecordingObserver observer;
    watched.AddObserver(observer);

    const ConsoleScript script = {
        [](AudiometerMainForm& f) { f.chkCh2ContinuousClick(true); },
        [](AudiometerMainForm& f) { f.UpDown2Click(SpinDirection::Up); },
        [](AudiometerMainForm& f) { f.UpDown1Click(SpinDirection::Down); },
        [](AudiometerMainForm& f) { f.optCh2SourceClick(ToneSource); },
        [](AudiometerMainForm& f) { f.chkCh1Ch2PresentLinkClick(true); },
        [](AudiometerMainForm& f) { f.optCh1TransducerClick(Bone); },
    };
    // Each of the 60 steps drives both forms through WorkOutStep, then advances the shared clock
    // by 0.8 s. State is compared after every step, so the first divergence stops the test.
    for (std::size_t step = 0; step < 60; ++step) {
        for (AudiometerMainForm* form : {&watched, &plain}) {
            WorkOutStep(*form, script, step);
        }
        services.Advance(0.8);
        ASSERT_EQ(watched.Controls(), plain.Controls()) << step;
        ASSERT_EQ(watched.Variables(), plain.Variables()) << step;
        ASSERT_EQ(watched.Stimulus().Tone1.Level, plain.Stimulus().Tone1.Level) << step;
        ASSERT_EQ(watched.CurrentPatient().GetSideHeard(), plain.CurrentPatient().GetSideHeard());
    }
    EXPECT_EQ(watchedRandom.NextUniform(), plainRandom.NextUniform());
    // Sixty starts and sixty ends are expected from the watched form over the sixty steps.
    EXPECT_EQ(observer.Of<PresentationStarted>().size(), 60u);
    EXPECT_EQ(observer.Of<PresentationEnded>().size(), 60u);
}

} // namespace
