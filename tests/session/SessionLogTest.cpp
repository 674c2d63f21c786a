/*
 * Checks what SessionLog records while it observes a console that a test drives through its
 * controls. Each test moves the shared fake clock, drives the console, then reads the log's
 * entries, either in order or filtered to one kind. Entry times are milliseconds since the log's
 * start at T0: a press at T0 + 2.0 is logged at 2000. The last test runs a logged and an unlogged
 * console side by side to show that observing changes no decision or random draw.
 */
#include "session/SessionLog.h"
#include "console/ConsoleTest.h"
#include "console/ConsoleWorkout.h"

#include <cmath>
#include <functional>

namespace {

using namespace ConsoleOptions;
using namespace LogEntries;

// The largest float below 1.0, so it is the highest draw a uniform source on [0, 1) can give.
const float HighDraw = std::nextafter(1.0f, 0.0f);

// A console watched by a session log that started at T0.
class SessionLogTest : public ConsoleTest {
protected:
    // In the clock's seconds; the log's times count from here, so T0 + 3.25 becomes 3250.
    static constexpr double T0 = 1000.0;

    // The clock is set before the log is attached, so every event the log sees happens at or after
    // its start.
    SessionLogTest() {
        services.SetTime(T0);
        form.AddObserver(log);
    }
    // Keeps entries of one variant alternative in log order and drops the rest, so indexes count
    // only that kind.
    template <typename Kind> std::vector<Kind> Of() const {
        std::vector<Kind> found;
        for (const LogEntry& entry : log.Entries()) {
            if (const auto* what = std::get_if<Kind>(&entry.What)) {
                found.push_back(*what);
            }
        }
        return found;
    }
    // Index counts all entries, not only presentations; a different kind there makes std::get
    // throw, and an index past the end makes at() throw.
    const Presented& PresentedAt(std::size_t Index) const {
        return std::get<Presented>(log.Entries().at(Index).What);
    }

    // Constructed before the fixture's constructor body runs, so it exists when the body attaches
    // it as an observer.
    SessionLog log{T0};
};

// Pressing opens the entry with no end; releasing fills the end in the same entry and adds none,
// so Duration(2000) is 3250 - 2000 = 1250.
TEST_F(SessionLogTest, APresentationIsOneEntryFromPressToRelease) {
    services.SetTime(T0 + 2.0);
    PressSignal();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Time, 2000);
    EXPECT_EQ(PresentedAt(0).End, std::nullopt) << "held";
    services.SetTime(T0 + 3.25);
    form.cmdSignalPresentMouseUp();
    ASSERT_EQ(log.Entries().size(), 1u);
    const Presented& presented = PresentedAt(0);
    EXPECT_EQ(presented.End, 3250);
    EXPECT_EQ(presented.Duration(2000), 1250);
    EXPECT_EQ(presented.Channel, 1);
    EXPECT_EQ(presented.Console.Channel1,
              (ChannelSettings{.Ear = Left, .Level = 30, .Sounding = true}));
    EXPECT_TRUE(presented.Decision.Responded);
    EXPECT_EQ(presented.Decision.Latency, 0.2);
    EXPECT_EQ(presented.Decision.PrincipalMaskers, (std::array<std::int16_t, 2>{0, 0}));
}

// One step up takes channel 2 from 0 to 5 dB; a masker-button presentation is on channel 2, and
// its decision holds no principal maskers.
TEST_F(SessionLogTest, HeldNoiseIsAChannel2PresentationWithoutMaskers) {
    form.UpDown2Click(Up);
    services.SetTime(T0 + 1.0);
    PressMasker();
    services.SetTime(T0 + 2.5);
    form.cmdMaskerPresentMouseUp();
    const auto presented = Of<Presented>();
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(presented[0].Channel, 2);
    EXPECT_EQ(presented[0].End, 2500);
    EXPECT_TRUE(presented[0].Console.NoiseSounding());
    EXPECT_FALSE(presented[0].Console.Channel2.Continuous);
    EXPECT_EQ(presented[0].Console.Channel2.Level, 5);
    EXPECT_EQ(presented[0].Decision.PrincipalMaskers, std::nullopt);
}

// The continuous-noise entries keep the noise as it stood when switched, level 0 here, while each
// presentation keeps its own snapshot, level 5. The expected entry order is on, presentation, off,
// presentation.
TEST_F(SessionLogTest, ContinuousNoiseIsLoggedOnAndOffAndSoundsInThePresentationsBetween) {
    services.SetTime(T0 + 0.5);
    form.chkCh2ContinuousClick(true);
    form.UpDown2Click(Up);
    PressSignal();
    form.cmdSignalPresentMouseUp();
    services.SetTime(T0 + 4.0);
    form.chkCh2ContinuousClick(false);
    PressSignal();
    form.cmdSignalPresentMouseUp();

    const std::vector<LogEntry>& entries = log.Entries();
    ASSERT_EQ(entries.size(), 4u);
    // std::get throws if the first entry is not the noise switching on, which turns an order error
    // into a test failure.
    const auto on = std::get<ContinuousNoise>(entries[0].What);
    EXPECT_EQ(entries[0].Time, 500);
    EXPECT_TRUE(on.On);
    EXPECT_EQ(on.Noise.Level, 0) << "the noise as it was switched on";
    EXPECT_EQ(on.NoiseFrequency, 1000);
    EXPECT_TRUE(PresentedAt(1).MaskedOtherEar());
    EXPECT_TRUE(PresentedAt(1).Console.Channel2.Continuous);
    EXPECT_EQ(PresentedAt(1).Console.Channel2.Level, 5);
    EXPECT_EQ(entries[2].Time, 4000);
    EXPECT_FALSE(std::get<ContinuousNoise>(entries[2].What).On);
    EXPECT_FALSE(PresentedAt(3).MaskedOtherEar());
}

// Switching the link logs one entry each way but makes no presentation; the linked presentation
// sounds channel 2 as a tone, so it counts as no masking.
TEST_F(SessionLogTest, LinkPresentIsLoggedAndItsPresentationsSoundTheChannel2Tone) {
    form.optCh2SourceClick(ToneSource);
    form.chkCh1Ch2PresentLinkClick(true);
    PressSignal();
    form.cmdSignalPresentMouseUp();
    form.chkCh1Ch2PresentLinkClick(false);
    EXPECT_EQ(Of<PresentLink>(), (std::vector<PresentLink>{{true}, {false}}));
    const auto presented = Of<Presented>();
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_TRUE(presented[0].Console.PresentLink);
    EXPECT_TRUE(presented[0].Console.Channel2.Sounding);
    EXPECT_EQ(presented[0].Console.Channel2.Source, ToneSource);
    EXPECT_FALSE(presented[0].MaskedOtherEar());
}

// At 10 dB, the default patient's threshold: the console ascends until a response, descends at
// the same level after it, and ascends again one decibel up.
TEST_F(SessionLogTest, EachPresentationKeepsTheAscendingFlagTheConsoleUsed) {
    // The fourth presentation follows the draw at HighDraw and is the only one logged as not
    // ascending. The 1 dB step is chosen before the level goes up, so the last presentation is one
    // decibel above the earlier ones.
    ClickUpDown1(Down, 4);
    PressSignal();
    PressSignal();
    PressSignal(HighDraw);
    PressSignal();
    form.mnu1dBstepsClick();
    form.UpDown1Click(Up);
    PressSignal();
    std::vector<bool> ascending;
    for (const Presented& presented : Of<Presented>()) {
        ascending.push_back(presented.Ascending);
    }
    EXPECT_EQ(ascending, (std::vector<bool>{true, true, true, false, true}));
    EXPECT_EQ(Of<Presented>()[3].Decision.Probability, 0.7f);
}

// The editor callback renames the shown patient; the change is logged at the time the menu is
// clicked.
TEST_F(SessionLogTest, PatientChangesAndAudiogramActionsAreLoggedInOrder) {
    services.PatientEditor = [](Patient& Shown, const std::string&) {
        Shown.SetPatientName("Ada Lovelace");
    };
    services.SetTime(T0 + 1.0);
    form.mnuEditPatientsClick();
    const AudiogramPoint point{
        .Ear = Ear::Right, .Frequency = 2000, .Level = 35, .Responded = true, .Masking = std::nullopt};
    // Audiogram actions reach the log by direct calls with absolute times, which the log stores
    // relative to T0: T0 + 2.0 is 2000.
    log.RecordAudiogram(T0 + 2.0, {AudiogramAction::Store, point});
    log.RecordAudiogram(T0 + 3.0, {AudiogramAction::Undo, std::nullopt});

    const std::vector<LogEntry>& entries = log.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0],
              (LogEntry{1000, PatientChange{"Ada Lovelace", form.CurrentPatient().GetCheckNumber(),
                                            false}}));
    EXPECT_EQ(entries[1], (LogEntry{2000, AudiogramChange{AudiogramAction::Store, point}}));
    EXPECT_EQ(entries[2], (LogEntry{3000, AudiogramChange{AudiogramAction::Undo, std::nullopt}}));
}

// Level, ear and transducer changes alone log nothing; only presentations and the kinds checked
// above add entries.
TEST_F(SessionLogTest, SettingsAloneAddNoEntry) {
    form.UpDown1Click(Up);
    form.optCh1EarClick(Right);
    form.optCh2TransducerClick(Insert);
    EXPECT_TRUE(log.Entries().empty());
}

// Counts every event it is told, whatever its kind.
class Counting final : public ConsoleObserver {
public:
    void Observe(const ConsoleEvent&) override { ++Told; }
    int Told = 0;
};

// The log and another observer watch one console; the other's handle takes it away, and one
// taken away while an event is told hears nothing more of it.
TEST_F(SessionLogTest, EveryObserverIsToldUntilItsHandleRemovesIt) {
    // Press and release are two events, so the count reaches 2 while the log holds one entry;
    // after removal only the log grows.
    Counting counting;
    const ObserverHandle handle = form.AddObserver(counting);
    PressSignal();
    form.cmdSignalPresentMouseUp();
    EXPECT_EQ(counting.Told, 2);
    EXPECT_EQ(log.Entries().size(), 1u);
    form.RemoveObserver(handle);
    PressSignal();
    EXPECT_EQ(counting.Told, 2);
    EXPECT_EQ(log.Entries().size(), 2u);

    // Removes the observer named by the handle it refers to while an event is being told.
    class Remover final : public ConsoleObserver {
    public:
        Remover(AudiometerMainForm& Console, ObserverHandle& Victim)
            : m_Console(Console), m_Victim(Victim) {}
        void Observe(const ConsoleEvent&) override { m_Console.RemoveObserver(m_Victim); }

    private:
        AudiometerMainForm& m_Console;
        // Kept by reference so the handle assigned after construction, at the next AddObserver, is
        // the one removed.
        ObserverHandle& m_Victim;
    };
    ObserverHandle later;
    Remover remover(form, later);
    // Added before the counter, so its turn comes first and the counter is taken out before it can
    // hear the release.
    form.AddObserver(remover);
    later = form.AddObserver(counting);
    form.cmdSignalPresentMouseUp();
    EXPECT_EQ(counting.Told, 2) << "removed before its turn";
}

// A default run, logged and not: both consoles draw from the program's fixed seed and go through
// the same events, and every decision, control and draw stays the same.
TEST(SessionLogSequence, LoggingChangesNoDecisionOfADefaultRun) {
    // Both consoles share one clock and directory but draw from separate sources with the same
    // seed.
    ScriptedUserInterface ui;
    TempDirectory directory;
    FakeConsoleServices services{directory.Path().string()};
    SeededRandom loggedRandom, plainRandom;
    AudiometerMainForm logged{services}, plain{services};
    logged.CurrentPatient().UseRandomSource(loggedRandom);
    plain.CurrentPatient().UseRandomSource(plainRandom);
    SessionLog log{services.Now()};
    logged.AddObserver(log);

    const ConsoleScript script = {
        [](AudiometerMainForm& f) { f.chkCh2ContinuousClick(true); },
        [](AudiometerMainForm& f) { f.UpDown2Click(SpinDirection::Up); },
        [](AudiometerMainForm& f) { f.optCh2SourceClick(ToneSource); },
        [](AudiometerMainForm& f) { f.chkCh1Ch2PresentLinkClick(true); },
        [](AudiometerMainForm& f) { f.optCh1TransducerClick(Bone); },
    };
    std::vector<float> probabilities;
    // Each step is applied to the logged console first, then the plain one; their controls and
    // variables must match after every step.
    for (std::size_t step = 0; step < 50; ++step) {
        for (AudiometerMainForm* form : {&logged, &plain}) {
            WorkOutStep(*form, script, step);
        }
        // The plain console's probability after each step; the final comparison needs the logged
        // console to make exactly one presentation per step, in the same order.
        probabilities.push_back(plain.Variables().ResponseProbability);
        // Moves the shared clock 0.8 s between steps, so presentations land at different logged
        // times.
        services.Advance(0.8);
        ASSERT_EQ(logged.Controls(), plain.Controls()) << step;
        ASSERT_EQ(logged.Variables(), plain.Variables()) << step;
    }
    // Equal next draws show that both sources were drawn the same number of times.
    EXPECT_EQ(loggedRandom.NextUniform(), plainRandom.NextUniform());
    std::vector<float> loggedProbabilities;
    for (const LogEntry& entry : log.Entries()) {
        if (const auto* presented = std::get_if<Presented>(&entry.What)) {
            loggedProbabilities.push_back(presented->Decision.Probability);
        }
    }
    EXPECT_EQ(loggedProbabilities, probabilities);
}

} // namespace
