/*
 * Drives the audiometer main form as a scripted trainee would, through the form's own click
 * handlers, with time moved on by the services clock instead of real waiting. The constructor
 * gives the patient the trainee's random source and routes the form's observer to a watcher list
 * holding the recorder and the log. Present can therefore read the patient's answer from the last
 * log entry, and Store can turn the console state into an audiogram point. Search runs an
 * ascending threshold search, MaskedSearch adds noise to the other ear until it finds a plateau,
 * and RunStenger feeds presentations to a Stenger test while it watches.
 */
#include "ConsoleTrainee.h"

#include <array>
#include <map>
#include <utility>

using namespace ConsoleOptions;

namespace {

// The pauses before successive presentations cycle through these values so the gaps between tones
// vary; Held is how long the present button stays down.
constexpr std::array<double, 5> Pauses{0.9, 1.7, 1.2, 2.6, 1.4}; // seconds
constexpr double Held = 1.5;

// Clicks the given spin handler toward Target until Read shows it, for at most 60 clicks, so a
// level the control never shows ends the loop instead of spinning forever.
void Spin(AudiometerMainForm& Form, void (AudiometerMainForm::*Click)(SpinDirection),
          std::int16_t (*Read)(const ConsoleSnapshot&), std::int16_t Target) {
    for (int i = 0; i < 60 && Read(Form.Snapshot()) != Target; ++i) {
        (Form.*Click)(Read(Form.Snapshot()) < Target ? SpinDirection::Up : SpinDirection::Down);
    }
}

} // namespace

ConsoleTrainee::ConsoleTrainee() {
    form.CurrentPatient().UseRandomSource(m_Random);
    watchers.Add(recorder);
    watchers.Add(log);
    form.SetObserver(&watchers);
}

// The frequency is stepped only upward, for at most 16 clicks, stopping once the snapshot shows
// the wanted frequency.
void ConsoleTrainee::Tone(std::int16_t Ear, Transducer Kind, std::int16_t Frequency) {
    form.optCh1TransducerClick(static_cast<std::int16_t>(Kind));
    form.optCh1EarClick(Ear);
    for (int i = 0; i < 16 && form.Snapshot().ToneFrequency != Frequency; ++i) {
        form.UpDown3Click(SpinDirection::Up);
    }
}

void ConsoleTrainee::Level(std::int16_t Target) {
    Spin(
        form, &AudiometerMainForm::UpDown1Click,
        [](const ConsoleSnapshot& S) { return S.Channel1.Level; }, Target);
}

void ConsoleTrainee::NoiseLevel(std::int16_t Target) {
    Spin(
        form, &AudiometerMainForm::UpDown2Click,
        [](const ConsoleSnapshot& S) { return S.Channel2.Level; }, Target);
}

bool ConsoleTrainee::Present() {
    // The pause is picked by presentation count modulo 5: the first waits 0.9 s, the sixth 0.9 s
    // again.
    services.Advance(Pauses[m_Presentations++ % Pauses.size()]);
    form.cmdSignalPresentMouseDown();
    services.Advance(Held);
    form.cmdSignalPresentMouseUp();
    // Reads the Presented entry the log has just recorded; std::get throws std::bad_variant_access
    // if the last entry is of another kind.
    return std::get<LogEntries::Presented>(log.Entries().back().What).Decision.Responded;
}

void ConsoleTrainee::Store(bool Responded) {
    // The point comes from the current console state and the answer given; it is stored in the
    // audiogram and logged at the current time.
    const AudiogramPoint point = recorder.Point(form.Snapshot(), Responded);
    audiogram.Store(point);
    log.RecordAudiogram(services.Now(), {LogEntries::AudiogramAction::Store, point});
}

std::int16_t ConsoleTrainee::Search() {
    const auto highest =
        Expected::MaximumLevel(static_cast<Transducer>(form.Snapshot().Channel1.Transducer));
    // Starts at 30 and rises in steps of 10, capped at the transducer's maximum, until there is an
    // answer.
    std::int16_t level = 30;
    Level(level);
    bool answered = Present();
    while (!answered && level < highest) {
        level = static_cast<std::int16_t>(std::min<int>(level + 10, highest));
        Level(level);
        answered = Present();
    }
    std::map<int, std::pair<int, int>> ascending; // level: presentations, answers
    // After an answer the level drops 10, never below -10; without one it rises 5. Only
    // presentations reached by rising are counted per level, and a level is stored once it has at
    // least 2 answers that make up two-thirds of its counted presentations: 2 of 3 passes (6 >=
    // 6), 2 of 4 fails (6 < 8).
    while (answered || level < highest) {
        const bool rising = !answered;
        level = static_cast<std::int16_t>(answered ? std::max(level - 10, -10) : level + 5);
        Level(level);
        answered = Present();
        if (rising) {
            auto& [presented, answers] = ascending[level];
            ++presented;
            answers += answered ? 1 : 0;
            if (answers >= 2 && answers * 3 >= presented * 2) {
                Store();
                return level;
            }
        }
    }
    // The loop ends without a threshold only when there is no answer at the maximum level, which
    // is stored as no response.
    Store(false);
    return level;
}

std::int16_t ConsoleTrainee::MaskedSearch(std::int16_t NoiseStart) {
    // Ears are 0 and 1, so the noise goes to the ear the tone is not in.
    const std::int16_t other = static_cast<std::int16_t>(1 - form.Snapshot().Channel1.Ear);
    form.optCh2SourceClick(NoiseSource);
    form.optCh2TransducerClick(Earphone);
    form.optCh2EarClick(other);
    std::int16_t noise = NoiseStart;
    NoiseLevel(noise);
    form.chkCh2ContinuousClick(true);
    std::int16_t level = form.Snapshot().Channel1.Level;
    std::int16_t plateauFrom = noise;
    // At most 40 presentations. No answer raises the tone 5 and starts the plateau again at the
    // present noise. An answer raises the noise 5, unless it has already risen 15 with answers all
    // along. From a noise of 40, answers at 40, 45, 50 and 55 end the loop at 55.
    for (int i = 0; i < 40; ++i) {
        if (!Present()) {
            level = static_cast<std::int16_t>(level + 5);
            Level(level);
            plateauFrom = noise;
        } else if (noise - plateauFrom >= 15) {
            break;
        } else {
            noise = static_cast<std::int16_t>(noise + 5);
            NoiseLevel(noise);
        }
    }
    Store();
    // The continuous noise is switched off only after the point is stored.
    form.chkCh2ContinuousClick(false);
    return level;
}

void ConsoleTrainee::RunStenger(StengerTest& Test) {
    // The test watches form events only during its own run, and at most 40 presentations are made
    // before it reports Done.
    watchers.Add(Test);
    for (int i = 0; i < 40 && Test.Now() != StengerTest::Step::Done; ++i) {
        Test.Prepare(form);
        Present();
    }
    watchers.Remove(Test);
}
