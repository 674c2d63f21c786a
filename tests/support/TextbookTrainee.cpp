/*
 * Drives the console form as a trainee following the rule book. Clicks set the transducer, ear,
 * frequency and levels, presentations advance the fake clock, and the form passes each action to
 * the recorder and the session log through its observers. TestAudiogram runs air conduction on
 * both ears, then bone conduction, then masking of air and bone points, and finally a Stenger test
 * when the session shows a sign of non-organic loss. Search and MaskedSearch store their
 * thresholds into the audiogram and log, and later steps read them back through Threshold and
 * Written. A Slip, checked through Slipping, makes one step go wrong once.
 */
#include "TextbookTrainee.h"

#include "coach/ProcedureLog.h"
#include "console/FrequencyDial.h"
#include "rulebook/RuleBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

using namespace ConsoleOptions;

namespace {

// Pauses before each tone, cycled by presentation number so the intervals vary; Held is the normal
// hold time of a tone.
constexpr std::array<double, 5> Pauses{0.9, 1.7, 1.2, 2.6, 1.4}; // seconds
constexpr double Held = 1.5;
constexpr double EvenPause = 1.2;
constexpr double ShortHold = 0.5;

void Spin(AudiometerMainForm& Form, void (AudiometerMainForm::*Click)(SpinDirection),
          std::int16_t (*Read)(const ConsoleSnapshot&), std::int16_t Target) {
    // Clicks toward Target and reads the value back after each click. The 60-click cap stops the
    // loop at a target the control cannot reach, and the value then stays short of Target.
    for (int i = 0; i < 60 && Read(Form.Snapshot()) != Target; ++i) {
        (Form.*Click)(Read(Form.Snapshot()) < Target ? SpinDirection::Up : SpinDirection::Down);
    }
}

} // namespace

TextbookTrainee::TextbookTrainee(const Patient& Tested, Slip Slipped) : m_Slip(Slipped) {
    form.CurrentPatient() = Tested;
    // NoJitter always returns 0.5, so the patient's answers follow from its parameters alone.
    form.CurrentPatient().UseRandomSource(m_Random);
    // Registering both observers makes every console action reach the recorder and the log.
    form.AddObserver(recorder);
    form.AddObserver(log);
}

bool TextbookTrainee::Slipping(Slip Occasion) {
    // Returns true only when Occasion is the configured slip and no slip has happened yet, so a
    // slip occurs exactly once.
    if (m_Slip != Occasion || m_Slipped) {
        return false;
    }
    m_Slipped = true;
    return true;
}

void TextbookTrainee::Tone(::Ear Ear, Transducer Kind, std::int16_t Frequency) {
    form.optCh1TransducerClick(static_cast<std::int16_t>(Kind));
    form.optCh1EarClick(Index(Ear));
    // 750 and 1500 Hz lie off the dial's grid: the advanced layout's coarse steps reach them.
    const bool onGrid = FrequencyDial::SnapToGrid(Frequency) == Frequency;
    const std::int16_t mode = onGrid ? FrequencyDial::Standard : FrequencyDial::Coarse;
    // The step mode changes only when it differs from the wanted one, and the advanced layout is
    // opened first only if it is not already shown.
    if (form.Variables().ToneStepMode != mode) {
        if (!form.Variables().AdvancedLayout) {
            form.mnuOptionsAdvancedClick();
        }
        form.optToneStepClick(mode);
    }
    Spin(
        form, &AudiometerMainForm::UpDown3Click,
        [](const ConsoleSnapshot& S) { return S.ToneFrequency; }, Frequency);
}

void TextbookTrainee::Level(std::int16_t Target) {
    Spin(
        form, &AudiometerMainForm::UpDown1Click,
        [](const ConsoleSnapshot& S) { return S.Channel1.Level; }, Target);
}

void TextbookTrainee::NoiseLevel(std::int16_t Target) {
    Spin(
        form, &AudiometerMainForm::UpDown2Click,
        [](const ConsoleSnapshot& S) { return S.Channel2.Level; }, Target);
}

bool TextbookTrainee::Present() {
    // Presentations are numbered from 0. For example, number 2 waits Pauses[2] = 1.2 s and number
    // 5 wraps to 0.9 s. Under EvenPauses, numbers 1 to 5 all wait 1.2 s, and under ShortTone,
    // number 0 is held 0.5 s.
    const std::size_t number = m_Presentations++;
    const bool even = m_Slip == Slip::EvenPauses && number >= 1 && number <= 5;
    services.Advance(even ? EvenPause : Pauses[number % Pauses.size()]);
    form.cmdSignalPresentMouseDown();
    services.Advance(number == 0 && m_Slip == Slip::ShortTone ? ShortHold : Held);
    form.cmdSignalPresentMouseUp();
    // This relies on the mouse-up having just logged a Presented entry; std::get throws
    // bad_variant_access if the last entry is anything else.
    const auto& shown = std::get<LogEntries::Presented>(log.Entries().back().What);
    // Only unmasked tones that went unanswered and were not part of a Stenger setup are kept, for
    // the shadow check in SignOfNonOrganicLoss.
    if (!shown.Decision.Responded && !shown.MaskedOtherEar() &&
        !ProcedureLog::IsStenger(shown.Console)) {
        const ChannelSettings& channel = shown.Console.Channel1;
        m_Unanswered.push_back({EarOf(channel.Ear), static_cast<Transducer>(channel.Transducer),
                                shown.Console.ToneFrequency, channel.Level});
    }
    return shown.Decision.Responded;
}

void TextbookTrainee::Store(bool Responded) {
    // The point takes the console's current settings and the answer, and the store is logged at
    // the fake clock's time.
    const AudiogramPoint point = recorder.Point(form.Snapshot(), Responded);
    audiogram.Store(point);
    log.RecordAudiogram(services.Now(), {LogEntries::AudiogramAction::Store, point});
}

std::optional<std::int16_t> TextbookTrainee::Search() {
    // Ascends from 30 dB in steps of 10, with min clamping the last step to the maximum. With a
    // maximum of 120, the levels are 30, 40, …, 120.
    const auto highest =
        Expected::MaximumLevel(static_cast<Transducer>(form.Snapshot().Channel1.Transducer));
    std::int16_t level = 30;
    Level(level);
    bool answered = Present();
    while (!answered && level < highest) {
        level = static_cast<std::int16_t>(std::min<int>(level + 10, highest));
        Level(level);
        answered = Present();
    }
    if (!answered) {
        // Under this slip, the no-response is stored 10 dB below the maximum that was actually
        // reached.
        if (Slipping(Slip::NoResponseBelowMaximum)) {
            Level(static_cast<std::int16_t>(highest - 10));
        }
        Store(false);
        return std::nullopt;
    }
    // Only presentations reached by a rise after no answer are tallied, keyed by level.
    std::map<int, std::pair<int, int>> ascending; // level: presentations, answers
    for (int i = 0; i < 100; ++i) {
        // Read before the presentation, rising tells whether the presentation about to be made
        // comes from a rise.
        const bool rising = !answered;
        // ThresholdStepOfFive is consulted only after an answer, so it is used up on the first
        // descent. The level stays within -10 and the maximum.
        const int step =
            answered ? -(Slipping(Slip::ThresholdStepOfFive) ? 5 : settings.StepDownAfterResponse)
                     : settings.StepUpAfterNoResponse;
        level = static_cast<std::int16_t>(std::clamp(level + step, -10, int{highest}));
        Level(level);
        answered = Present();
        if (!rising) {
            continue;
        }
        auto& [presented, answers] = ascending[level];
        ++presented;
        answers += answered ? 1 : 0;
        const bool bone = form.Snapshot().Channel1.Transducer == ConsoleOptions::Bone;
        // Short-circuiting consults StoreAfterOneAnswer only at a bone answer that does not yet
        // meet the criterion, so the slip is used up there.
        if (answered && (RuleBook::MeetsCriterion(answers, presented, settings) ||
                         (bone && Slipping(Slip::StoreAfterOneAnswer)))) {
            Store();
            return level;
        }
    }
    // After 100 rounds with no level meeting the criterion, the test fails without aborting, and
    // nothing is stored.
    ADD_FAILURE() << "no threshold found";
    return std::nullopt;
}

void TextbookTrainee::MaskedSearch(Transducer Masker, std::int16_t Noise) {
    // The ear, transducer and starting tone level come from the tone already set on channel 1.
    const ConsoleSnapshot start = form.Snapshot();
    const Ear ear = EarOf(start.Channel1.Ear);
    const auto kind = static_cast<Transducer>(start.Channel1.Transducer);
    const std::int16_t highest = Expected::MaximumLevel(kind);
    // These slips are consulted once per call, so the first masked search uses them up. OverMask
    // is consulted only for bone, and bigStep is cleared after the first raise of the noise.
    const bool shortPlateau = Slipping(Slip::ShortPlateau);
    bool bigStep = Slipping(Slip::NoiseStepOfFifteen);
    const bool overMask = kind == Transducer::Bone && Slipping(Slip::OverMask);
    form.optCh2SourceClick(NoiseSource);
    form.optCh2TransducerClick(static_cast<std::int16_t>(Masker));
    form.optCh2EarClick(Index(OtherEar(ear)));
    std::int16_t noise = Noise;
    NoiseLevel(noise);
    // Continuous noise stays on between presentations until the search stores its result.
    form.chkCh2ContinuousClick(true);
    std::int16_t level = start.Channel1.Level;
    std::int16_t plateauNoise = noise;
    std::int16_t plateauLevel = level;
    const int width = settings.PlateauWidth - (shortPlateau ? 5 : 0);
    for (int i = 0; i < 100; ++i) {
        // No answer raises the tone by 5 dB, and a rise past plateauLevel + PlateauRise starts a
        // new plateau at the current noise and tone level. An answer ends the search once the
        // noise is width above the plateau's start; otherwise it raises the noise. For example,
        // with a width of 15 and a plateau starting at noise 40, answers at 40, 45 and 50 raise
        // the noise to 55, and an answer at 55 ends the search.
        if (!Present()) {
            // A no-response at the maximum, or once from 10 dB below it under the slip, is stored,
            // and the noise is switched off.
            if (level >= highest ||
                (level >= highest - 10 && Slipping(Slip::NoResponseBelowMaximum))) {
                Store(false);
                form.chkCh2ContinuousClick(false);
                return;
            }
            level = static_cast<std::int16_t>(level + 5);
            Level(level);
            if (level > plateauLevel + settings.PlateauRise) {
                plateauNoise = noise;
                plateauLevel = level;
            }
        } else if (noise - plateauNoise >= width) {
            break;
        } else {
            noise = static_cast<std::int16_t>(noise + (bigStep ? 15 : 5));
            bigStep = false;
            NoiseLevel(noise);
        }
    }
    // Raising the noise on past the plateau, as far as the rules call over-masking.
    if (overMask) {
        // Each raise of 5 dB is presented, and the raising stops at HighestNoise even if the rules
        // never call it over-masking.
        while (!RuleBook::OverMasks(noise, Masker, plateauLevel, settings) &&
               noise < Expected::HighestNoise) {
            noise = static_cast<std::int16_t>(noise + 5);
            NoiseLevel(noise);
            Present();
        }
    }
    // Restores the plateau's tone level so the stored threshold is the plateau's level and not a
    // later one.
    Level(plateauLevel);
    Store();
    form.chkCh2ContinuousClick(false);
}

void TextbookTrainee::RunStenger(StengerTest& Test) {
    // While it runs, the test observes the form and sees each presentation; Prepare sets the
    // console before every tone, for at most 40 rounds.
    const ObserverHandle watching = form.AddObserver(Test);
    for (int i = 0; i < 40 && Test.Now() != StengerTest::Step::Done; ++i) {
        Test.Prepare(form);
        Present();
    }
    form.RemoveObserver(watching);
    // Only a test that produced a result adds a record.
    if (Test.Result()) {
        stengerTests.push_back(*Test.Result());
    }
}

std::optional<std::int16_t> TextbookTrainee::Threshold(::Ear Ear, Conduction Kind,
                                                       std::int16_t Frequency) const {
    return ProcedureLog::Threshold(audiogram, Ear, Kind, Frequency);
}

std::optional<std::int16_t> TextbookTrainee::Written(::Ear Ear, Conduction Kind,
                                                     std::int16_t Frequency) const {
    return ProcedureLog::Written(audiogram, Ear, Kind, Frequency);
}

void TextbookTrainee::MeasureAir(::Ear Ear, std::int16_t Frequency) {
    Tone(Ear, Transducer::Earphone, Frequency);
    // Search always stores a point, unless it fails after 100 rounds.
    Search();
    // The half octaves whose neighbours are both known now.
    for (const CoachSettings::HalfOctave& half : settings.HalfOctaves) {
        // Only half octaves that have this frequency as a neighbour and no air point yet are
        // considered. The recursive call measures one once both neighbours' written values make
        // RuleBook call for it.
        if ((half.Below != Frequency && half.Above != Frequency) ||
            audiogram.Find({Ear, Conduction::Air, half.Frequency}) != nullptr) {
            continue;
        }
        const auto below = Written(Ear, Conduction::Air, half.Below);
        const auto above = Written(Ear, Conduction::Air, half.Above);
        if (RuleBook::HalfOctaveNeeded(below, above, settings) &&
            !Slipping(Slip::SkipHalfOctave)) {
            MeasureAir(Ear, half.Frequency);
        }
    }
}

void TextbookTrainee::AirConduction(::Ear Ear, bool FirstEar) {
    // With octaves from 250 to 8000 Hz and a retest at 1000 Hz, up is 1000, 2000, 4000 and 8000,
    // and down becomes 500 and 250 after the reverse.
    const std::int16_t retest = settings.DownwardOrder.front();
    std::vector<std::int16_t> up;
    std::vector<std::int16_t> down;
    for (const std::int16_t frequency : settings.AirOctaves) {
        (frequency >= retest ? up : down).push_back(frequency);
    }
    std::reverse(down.begin(), down.end());
    if (FirstEar && Slipping(Slip::FourThousandFirst)) {
        std::swap(up[1], up[2]); // 1000, 4000, 2000, 8000
    }
    for (const std::int16_t frequency : up) {
        MeasureAir(Ear, frequency);
        if (FirstEar && frequency == retest) {
            // This is read after MeasureAir, which may have added half octaves, so it is the
            // retest frequency's own threshold.
            m_FirstAt1000 = Threshold(Ear, Conduction::Air, retest);
        }
    }
    // The retest comes between the ascending and descending frequencies; SkipRetest leaves
    // m_RetestAt1000 empty.
    if (FirstEar && !Slipping(Slip::SkipRetest)) {
        Tone(Ear, Transducer::Earphone, retest);
        m_RetestAt1000 = Search();
    }
    for (const std::int16_t frequency : down) {
        MeasureAir(Ear, frequency);
    }
}

void TextbookTrainee::BoneConduction(::Ear Ear) {
    for (const std::int16_t frequency : settings.BoneOctaves) {
        Tone(Ear, Transducer::Bone, frequency);
        Search();
    }
}

void TextbookTrainee::MaskAir(::Ear Ear, std::int16_t Frequency) {
    const AudiogramPoint* point = audiogram.Find({Ear, Conduction::Air, Frequency});
    // Only answered, unmasked points are masked; points stored under noise are skipped.
    if (point == nullptr || !point->Responded || point->Masking) {
        return;
    }
    const ::Ear other = OtherEar(Ear);
    const auto otherBone = Written(other, Conduction::Bone, Frequency);
    const auto otherAir = Written(other, Conduction::Air, Frequency);
    // LeaveAirUnmasked is consulted only where masking is needed, so the slip falls on the first
    // such point.
    if (!RuleBook::AirNeedsMasking(point->Level, otherBone, otherAir, point->Transducer,
                                   settings) ||
        Slipping(Slip::LeaveAirUnmasked)) {
        return;
    }
    const auto noiseFrom = Threshold(other, Conduction::Air, Frequency);
    if (!noiseFrom) {
        return; // the other ear answers nothing: no noise to start from
    }
    Transducer kind = point->Transducer;
    const std::int16_t level = point->Level;
    // Over-masking is judged against the test ear's bone threshold: measured first where the
    // audiogram has none at the frequency (250 Hz).
    if (!audiogram.Find({Ear, Conduction::Bone, Frequency})) {
        Tone(Ear, Transducer::Bone, Frequency);
        Search();
    }
    const auto testBone = Threshold(Ear, Conduction::Bone, Frequency);
    const auto dilemma = [&](Transducer Through) {
        return testBone &&
               RuleBook::Dilemma(*noiseFrom, *testBone, Through, Through, Frequency, settings);
    };
    // In a dilemma, an earphone point is measured again unmasked with inserts, and masking goes
    // ahead only if the insert threshold still needs it without a dilemma.
    if (dilemma(kind)) {
        if (kind == Transducer::Insert) {
            return; // even inserts over-mask from the start: left unmasked
        }
        kind = Transducer::Insert;
        Tone(Ear, kind, Frequency);
        const auto insert = Search();
        if (!insert ||
            !RuleBook::AirNeedsMasking(*insert, otherBone, otherAir, kind, settings) ||
            dilemma(kind)) {
            return;
        }
    } else {
        Tone(Ear, kind, Frequency);
        // The earphone tone is set back to the stored level so MaskedSearch starts from it.
        Level(level);
    }
    const auto range = RuleBook::InitialNoise(*noiseFrom, kind, kind, Frequency, settings);
    // Noise starts at the lowest acceptable level, or 20 dB higher once under NoiseTooHigh.
    MaskedSearch(kind, static_cast<std::int16_t>(range.Lowest +
                                                 (Slipping(Slip::NoiseTooHigh) ? 20 : 0)));
}

void TextbookTrainee::MaskBone(::Ear Ear, std::int16_t Frequency) {
    const AudiogramPoint* point = audiogram.Find({Ear, Conduction::Bone, Frequency});
    if (point == nullptr || !point->Responded || point->Masking) {
        return;
    }
    const std::int16_t bone = point->Level;
    if (!RuleBook::BoneNeedsMasking(Written(Ear, Conduction::Air, Frequency), bone, settings) ||
        Slipping(Slip::LeaveBoneUnmasked)) {
        return;
    }
    const auto noiseFrom = Threshold(OtherEar(Ear), Conduction::Air, Frequency);
    if (!noiseFrom) {
        return;
    }
    Transducer masker = Transducer::Earphone;
    // masker holds the first transducer without a dilemma; the loop returns only when inserts are
    // in a dilemma too.
    for (const Transducer through : {Transducer::Earphone, Transducer::Insert}) {
        masker = through;
        if (!RuleBook::Dilemma(*noiseFrom, bone, Transducer::Bone, through, Frequency, settings)) {
            break;
        }
        if (through == Transducer::Insert) {
            return; // even inserts over-mask from the start: left unmasked
        }
    }
    const auto range = RuleBook::InitialNoise(*noiseFrom, Transducer::Bone, masker, Frequency,
                                              settings);
    // The occlusion effect counts in, unless the plateau would then run into over-masking.
    auto noise = static_cast<std::int16_t>(range.Lowest + range.Occlusion);
    // For example, with Lowest 40 and Occlusion 15 the noise starts at 55, but it falls back to 40
    // if 55 plus the plateau width would over-mask the bone threshold.
    if (RuleBook::OverMasks(static_cast<std::int16_t>(noise + settings.PlateauWidth), masker,
                            bone, settings)) {
        noise = range.Lowest;
    }
    if (Slipping(Slip::NoiseTooHigh)) {
        noise = static_cast<std::int16_t>(noise + 20);
    }
    Tone(Ear, Transducer::Bone, Frequency);
    Level(bone);
    MaskedSearch(masker, noise);
}

std::vector<std::int16_t> TextbookTrainee::Frequencies(::Ear Ear, Conduction Kind) const {
    std::vector<std::int16_t> frequencies;
    // A copy is built before masking starts, so points that masking stores do not change the
    // caller's loop.
    for (const AudiogramPoint& point : audiogram.Points()) {
        if (point.Ear == Ear && ConductionOf(point.Transducer) == Kind) {
            frequencies.push_back(point.Frequency);
        }
    }
    return frequencies;
}

bool TextbookTrainee::SignOfNonOrganicLoss() const {
    for (const Unanswered& tone : m_Unanswered) {
        const ::Ear other = OtherEar(tone.Ear);
        // The other ear's bone threshold is preferred, and its air threshold is used when there is
        // no bone value.
        auto heard = Threshold(other, Conduction::Bone, tone.Frequency);
        if (!heard) {
            heard = Threshold(other, Conduction::Air, tone.Frequency);
        }
        if (heard && RuleBook::AbsentShadow(tone.Level, tone.Kind, *heard, settings)) {
            return true;
        }
    }
    // Otherwise, the sign is a disagreement between the first measurement at the retest frequency
    // and its retest; both must exist.
    return m_FirstAt1000 && m_RetestAt1000 &&
           RuleBook::RetestDisagrees(*m_FirstAt1000, *m_RetestAt1000, settings);
}

void TextbookTrainee::TestAudiogram(::Ear BetterEar) {
    std::array<::Ear, 2> ears{BetterEar, OtherEar(BetterEar)};
    if (Slipping(Slip::PoorerEarFirst)) {
        std::swap(ears[0], ears[1]);
    }
    // All unmasked air and bone thresholds of both ears come before any masking, because masking
    // reads the other ear's values and the test ear's bone threshold.
    AirConduction(ears[0], true);
    AirConduction(ears[1], false);
    for (const ::Ear ear : ears) {
        BoneConduction(ear);
    }
    for (const ::Ear ear : ears) {
        for (const std::int16_t frequency : Frequencies(ear, Conduction::Air)) {
            MaskAir(ear, frequency);
        }
    }
    for (const ::Ear ear : ears) {
        for (const std::int16_t frequency : Frequencies(ear, Conduction::Bone)) {
            MaskBone(ear, frequency);
        }
    }
    if (SignOfNonOrganicLoss() && !Slipping(Slip::SkipStenger)) {
        // The test runs only when Suggest finds a setup in the audiogram.
        if (const auto setup = StengerTest::Suggest(audiogram, settings)) {
            StengerTest test(*setup);
            RunStenger(test);
        }
    }
}
