/*
 * Judges masking in two families. WhenToMask walks each answered point of the trainee's audiogram
 * and asks whether that air or bone point needed masking. HowToMask walks each search run that
 * used noise and judges its first noise level, its noise steps and over-masking, then checks the
 * plateau behind each masked stored point. Thresholds come only from the trainee's own audiogram,
 * and each judgement points at log entries by index. DilemmaAt and DilemmaNote are shared by
 * Needed and OverMasking. Where the first noise already crosses to the test ear, they turn the
 * case into a note instead of a fault.
 */
#include "coach/RuleContext.h"
#include "rulebook/RuleBook.h"

#include <algorithm>
#include <map>

namespace Rules {

namespace {

using AdviceText::Db;
using ProcedureLog::Run;
using ProcedureLog::Signal;
using Transducer = Expected::Transducer;

// Returns the trainee's threshold for one ear, conduction and frequency, or none when the
// audiogram has none there.
std::optional<std::int16_t> Measured(const RuleContext& Context, ::Ear Ear, Conduction Kind,
                                     std::int16_t Frequency) {
    return ProcedureLog::Threshold(Context.Audiogram, Ear, Kind, Frequency);
}

std::string WordsFor(const AudiogramPoint& Point) {
    return AdviceText::Place(Point.Ear, ConductionOf(Point.Transducer), Point.Frequency);
}

// A masking dilemma as the trainee's own thresholds show it: the first noise through Masker
// already crosses to the ear under test at its bone threshold.
struct DilemmaFacts {
    // The bottom of the initial noise range through the masker.
    std::int16_t Noise;
    // That noise as it arrives at the ear under test, from RuleBook::CrossedNoise.
    int Crossing;
    // The ear under test's own bone threshold at this frequency.
    std::int16_t TestBone;
};

// Needs both the other ear's air threshold and this ear's bone threshold. With either missing, or
// when RuleBook::Dilemma says no, there is no dilemma to report.
std::optional<DilemmaFacts> DilemmaAt(const RuleContext& Context, ::Ear Ear,
                                      Transducer Test, Transducer Masker,
                                      std::int16_t Frequency) {
    const auto otherAir = Measured(Context, OtherEar(Ear), Conduction::Air, Frequency);
    const auto testBone = Measured(Context, Ear, Conduction::Bone, Frequency);
    if (!otherAir || !testBone ||
        !RuleBook::Dilemma(*otherAir, *testBone, Test, Masker, Frequency, Context.Settings)) {
        return std::nullopt;
    }
    // The dilemma is described at the quietest noise the initial range allows, so the note quotes
    // the least noise the trainee could have started with.
    const std::int16_t noise =
        RuleBook::InitialNoise(*otherAir, Test, Masker, Frequency, Context.Settings).Lowest;
    return DilemmaFacts{noise, RuleBook::CrossedNoise(noise, Masker, Context.Settings), *testBone};
}

std::string DilemmaNote(const std::string& Place, const DilemmaFacts& Facts, Transducer Masker,
                        const CoachSettings& Settings) {
    std::string note = "A masking dilemma at " + Place + ": the first noise, " + Db(Facts.Noise) +
                       ", already crosses to the ear under test at " + Db(Facts.Crossing) +
                       ", at or above its bone threshold of " + Db(Facts.TestBone) + ".";
    // Only an earphone masker gets the inserts hint; for any other masker the note ends with the
    // bare facts.
    if (Masker == Transducer::Earphone) {
        note += " Inserts, with " + Db(Settings.Attenuation.Insert) +
                " of interaural attenuation, may avoid it.";
    }
    return note;
}

// A point the rules say to mask: kept when masked. Stored unmasked in a dilemma that even
// inserts cannot avoid, it is a note; where inserts avoid it, the advice says so.
void Needed(const RuleContext& Context, const AudiogramPoint& Point, Rule Checked,
            const std::string& Why, std::vector<Judgement>& Out) {
    // Kept means the point was stored with masking. Advice, Gist and Note start empty, so a
    // plainly kept point carries no words.
    Judgement judged{Checked, Point.Masking.has_value(), {}, {}};
    // The store entry is added only when the log shows one. Without it, Entries stays empty and
    // ProcedureCoach::Judge sorts the judgement as if at entry 0.
    if (const auto stored = ProcedureLog::StoreEntry(Context.Log, Point)) {
        judged.Entries.push_back(*stored);
    }
    if (!judged.Kept) {
        // Air is masked through the test's own kind of earphone, bone usually through earphones.
        const bool bone = Point.Transducer == Transducer::Bone;
        const Transducer used = bone ? Transducer::Earphone : Point.Transducer;
        // The usable masker decides whether the advice suggests inserts, while the insert check
        // decides whether even inserts cannot avoid the dilemma.
        const auto usedDilemma =
            DilemmaAt(Context, Point.Ear, Point.Transducer, used, Point.Frequency);
        const auto insertDilemma =
            DilemmaAt(Context, Point.Ear, Point.Transducer, Transducer::Insert, Point.Frequency);
        // A dilemma that persists through inserts turns the unmasked point into a kept note, since
        // no change of transducer would have helped.
        if (insertDilemma) {
            judged.Kept = true;
            judged.Note = DilemmaNote(WordsFor(Point), *insertDilemma, Transducer::Insert,
                                      Context.Settings) +
                          " Left unmasked.";
            judged.Gist = "Masking dilemmas: the first noise already crosses to the ear under "
                          "test, even through inserts. Left unmasked.";
        } else {
            // Otherwise the point is a fault that carries Why. A transducer hint is appended only
            // when the usual masker is in a dilemma: a bone point is told to mask through an
            // insert, and an air point is told to be tested with inserts.
            judged.Advice = "Mask " + WordsFor(Point) + ": " + Why +
                            (!usedDilemma ? ""
                             : bone       ? "; mask through an insert, whose noise crosses less"
                                          : "; test it with inserts, whose noise crosses less") +
                            ".";
            judged.Gist = "Mask the other ear wherever it could answer for the ear under test.";
        }
    }
    Out.push_back(std::move(judged));
}

// Passes the other ear's written bone and air thresholds to RuleBook::AirNeedsMasking. The reason
// quotes the gap to bone when bone was written, else the gap to air. For example, a 60 point over
// an other-ear bone threshold of 10 is reported as 50 above it.
void Air(const RuleContext& Context, const AudiogramPoint& Point, std::vector<Judgement>& Out) {
    const Ear other = OtherEar(Point.Ear);
    const auto bone = ProcedureLog::Written(Context.Audiogram, other, Conduction::Bone, Point.Frequency);
    const auto air = ProcedureLog::Written(Context.Audiogram, other, Conduction::Air, Point.Frequency);
    if (!RuleBook::AirNeedsMasking(Point.Level, bone, air, Point.Transducer, Context.Settings)) {
        return;
    }
    Needed(Context, Point, Rule::MaskAir,
           "it is " + Db(Point.Level - *(bone ? bone : air)) + " above the other ear's " +
               (bone ? "bone" : "air") + " threshold, the interaural attenuation is " +
               Db(Context.Settings.Attenuation.Of(Point.Transducer)),
           Out);
}

void Bone(const RuleContext& Context, const AudiogramPoint& Point, std::vector<Judgement>& Out) {
    // The gap is this ear's written air threshold minus the bone point's level, quoted against
    // Settings.AirBoneGap. For example, air 50 over bone 20 gives a gap of 30.
    const auto air =
        ProcedureLog::Written(Context.Audiogram, Point.Ear, Conduction::Air, Point.Frequency);
    if (!RuleBook::BoneNeedsMasking(air, Point.Level, Context.Settings)) {
        return;
    }
    Needed(Context, Point, Rule::MaskBone,
           "its air-bone gap of " + Db(*air - Point.Level) + " exceeds " +
               Db(Context.Settings.AirBoneGap),
           Out);
}

// Collects the run's signals that carried noise and come before log entry Before, in the run's own
// order. Passing the log's size as Before takes every noisy signal.
std::vector<const Signal*> Masked(const Run& Searched, std::size_t Before) {
    std::vector<const Signal*> masked;
    for (const Signal& signal : Searched.Signals) {
        if (signal.Entry < Before && signal.Noise()) {
            masked.push_back(&signal);
        }
    }
    return masked;
}

void Initial(const RuleContext& Context, const Run& Searched, const Signal& First,
             std::vector<Judgement>& Out) {
    // Only the run's first noise is judged, against the range built from the other ear's measured
    // air threshold. Without that threshold nothing is judged.
    const CoachSettings& settings = Context.Settings;
    const auto air = Measured(Context, OtherEar(Searched.Ear), Conduction::Air, Searched.Frequency);
    if (!air) {
        return;
    }
    const RuleBook::NoiseRange range = RuleBook::InitialNoise(
        *air, Searched.Transducer, First.Masker(), Searched.Frequency, settings);
    const int noise = *First.Noise();
    Judgement judged{
        Rule::InitialMasking, noise >= range.Lowest && noise <= range.Highest, {First.Entry}, {}};
    if (!judged.Kept) {
        judged.Gist = "Start the noise at the other ear's air threshold plus " +
                      Db(settings.InitialNoiseAbove) +
                      ", and the occlusion effect for bone at the low frequencies.";
        // The occlusion figure is quoted only when the range carries one, which the gist ties to
        // bone at the low frequencies.
        judged.Advice = "Start the noise at the other ear's air threshold plus " +
                        Db(settings.InitialNoiseAbove) + ": " + Db(range.Lowest) +
                        (range.Occlusion > 0
                             ? " (" + Db(range.Lowest + range.Occlusion) + " with the " +
                                   Db(range.Occlusion) + " occlusion effect)"
                             : std::string()) +
                        ", not " + Db(noise) + ".";
    }
    Out.push_back(std::move(judged));
}

void Steps(const RuleContext& Context, const std::vector<const Signal*>& Masking,
           std::vector<Judgement>& Out) {
    // Compares each noise with the one before it and skips falls and repeats. Any rise not listed
    // in Settings.NoiseSteps breaks the rule; each bad pair adds both its entries, and the last
    // bad rise supplies the advice.
    const auto& steps = Context.Settings.NoiseSteps;
    Judgement judged{Rule::PlateauSteps, true, {}, {}};
    bool raised = false;
    for (std::size_t i = 1; i < Masking.size(); ++i) {
        const int step = *Masking[i]->Noise() - *Masking[i - 1]->Noise();
        if (step <= 0) {
            continue;
        }
        raised = true;
        // For example, if NoiseSteps held 5 and 10, noise going from 40 to 55 is a step of 15 and
        // is a fault.
        if (std::find(steps.begin(), steps.end(), step) == steps.end()) {
            judged.Kept = false;
            judged.Entries.push_back(Masking[i - 1]->Entry);
            judged.Entries.push_back(Masking[i]->Entry);
            // The advice names only the first and last allowed steps, so it reads as intended for
            // a list of two.
            judged.Advice = "Raise the noise in steps of " + Db(steps.front()) + " or " +
                            Db(steps.back()) + ", not " + Db(step) + ", and retest after each.";
            judged.Gist = "Raise the noise in steps of " + Db(steps.front()) + " or " +
                          Db(steps.back()) + " and retest after each.";
        }
    }
    // A run whose noise never rose gives no step judgement, which includes a run with a single
    // masked signal.
    if (!raised) {
        return;
    }
    if (judged.Kept) {
        // A kept judgement is pinned to the last masked signal, so it sorts where the run's
        // masking ends.
        judged.Entries.push_back(Masking.back()->Entry);
    }
    Out.push_back(std::move(judged));
}

// Noise that crosses to the ear under test at its bone threshold masks it; where the first noise
// already does, the trainee is in a masking dilemma, which is a note and no fault.
void OverMasking(const RuleContext& Context, const Run& Searched,
                 const std::vector<const Signal*>& Masking, std::vector<Judgement>& Out) {
    const CoachSettings& settings = Context.Settings;
    // Without the ear under test's bone threshold there is nothing to compare crossing noise with,
    // so nothing is judged.
    const auto bone = Measured(Context, Searched.Ear, Conduction::Bone, Searched.Frequency);
    if (!bone) {
        return;
    }
    Judgement judged{Rule::OverMasking, true, {}, {}};
    for (const Signal* signal : Masking) {
        // Each over-masking signal is recorded. If the trainee's thresholds show a dilemma for its
        // masker, it only refreshes the note; otherwise it breaks the rule, and the last such
        // signal supplies the advice.
        if (!RuleBook::OverMasks(*signal->Noise(), signal->Masker(), *bone, settings)) {
            continue;
        }
        judged.Entries.push_back(signal->Entry);
        if (const auto dilemma = DilemmaAt(Context, Searched.Ear, Searched.Transducer,
                                           signal->Masker(), Searched.Frequency)) {
            judged.Note = DilemmaNote(AdviceText::Place(Searched.Ear, Searched.Kind(),
                                                        Searched.Frequency),
                                      *dilemma, signal->Masker(), settings);
            judged.Gist = "Masking dilemmas: the first noise already crosses to the ear under test.";
            continue;
        }
        judged.Kept = false;
        const int crossing = RuleBook::CrossedNoise(*signal->Noise(), signal->Masker(), settings);
        judged.Advice = "Noise at " + Db(*signal->Noise()) + " crosses to the test ear at " +
                        Db(crossing) + ", at or above its bone threshold of " + Db(*bone) +
                        ": it masks the ear under test.";
        judged.Gist = "Keep the noise below the level at which it crosses to the ear under "
                      "test and masks it.";
    }
    if (!judged.Kept) {
        judged.Note.clear(); // a finding takes the dilemma's place
    } else if (judged.Entries.empty()) {
        judged.Entries.push_back(Masking.back()->Entry);
    }
    Out.push_back(std::move(judged));
}

// The plateau: from where the stored level is first answered, the masked threshold stays within
// the plateau's rise of it while the noise rises by the plateau's width.
void Plateau(const RuleContext& Context, const AudiogramPoint& Point, std::vector<Judgement>& Out) {
    const CoachSettings& settings = Context.Settings;
    // The search behind the point is found from its store entry, and only masked signals before
    // that entry count.
    const std::size_t stored = Context.StoredAt(Point);
    const Run* search = ProcedureLog::SearchOf(Context.Runs, Point, stored);
    std::map<int, bool> answeredOnPlateau; // by noise level
    std::vector<std::size_t> entries;
    if (search != nullptr) {
        for (const Signal* signal : Masked(*search, stored)) {
            // A signal counts only if its tone lies from the stored level up to the stored level
            // plus PlateauRise. A noise level counts as answered if any counting signal at that
            // level responded.
            if (signal->Level() < Point.Level || signal->Level() > Point.Level + settings.PlateauRise) {
                continue;
            }
            answeredOnPlateau[*signal->Noise()] |= signal->Responded();
            entries.push_back(signal->Entry);
        }
    }
    // widest stays -1 when no level was answered, so the rule then breaks for any width of zero or
    // more.
    int widest = -1;
    std::optional<int> from;
    // The map yields noise levels in ascending order. An unanswered level ends the current
    // stretch, and widest is the longest stretch measured from its first answered noise. For
    // example, answers at 40, 45 and 50, none at 55 and one at 60 give widest 10, which breaks a
    // PlateauWidth of 15.
    for (const auto& [noise, answered] : answeredOnPlateau) {
        if (!answered) {
            from.reset();
            continue;
        }
        from = from.value_or(noise);
        widest = std::max(widest, noise - *from);
    }
    // The store index is added only when it lies within the log.
    if (stored < Context.Log.size()) {
        entries.push_back(stored);
    }
    const int width = settings.PlateauWidth;
    Judgement judged{Rule::Plateau, widest >= width, std::move(entries), {}};
    if (!judged.Kept) {
        judged.Advice = "Store " + WordsFor(Point) + " masked only once " + Db(Point.Level) +
                        " holds, within " + Db(settings.PlateauRise) + ", over " + Db(width) +
                        " of rising noise.";
        judged.Gist = "Store a masked threshold only once it holds, within " +
                      Db(settings.PlateauRise) + ", over " + Db(width) + " of rising noise.";
    }
    Out.push_back(std::move(judged));
}

} // namespace

void WhenToMask(const RuleContext& Context, std::vector<Judgement>& Out) {
    // Points the trainee marked with no response are skipped. Every other point goes to Air or
    // Bone by its transducer's conduction.
    for (const AudiogramPoint& point : Context.Audiogram.Points()) {
        if (!point.Responded) {
            continue;
        }
        if (ConductionOf(point.Transducer) == Conduction::Air) {
            Air(Context, point, Out);
        } else {
            Bone(Context, point, Out);
        }
    }
}

void HowToMask(const RuleContext& Context, std::vector<Judgement>& Out) {
    // Run judgements come first, in run order, followed by one plateau judgement per answered
    // masked point. ProcedureCoach::Judge sets the final order.
    for (const Run& run : Context.Runs) {
        // Using the log's size as the bound takes every noisy signal of the run. A run without
        // noise yields no masking judgements.
        const auto masking = Masked(run, Context.Log.size());
        if (masking.empty()) {
            continue;
        }
        Initial(Context, run, *masking.front(), Out);
        Steps(Context, masking, Out);
        OverMasking(Context, run, masking, Out);
    }
    for (const AudiogramPoint& point : Context.Audiogram.Points()) {
        if (point.Responded && point.Masking) {
            Plateau(Context, point, Out);
        }
    }
}

} // namespace Rules
