/*
 * Judges the order of testing. It checks whether the better ear at the first upward frequency was
 * tested first, whether each ear's air searches follow the upward-then-downward order, whether the
 * first ear retested the downward order's first frequency and agreed with itself, and whether
 * needed half octaves were tested. Walk replays one ear's air runs in log order and records where
 * the order first broke, where the retest fell and how low the ear went. TestOrder, Retest and
 * HalfOctaves each read that walk. FirstEarRetest reuses Walk and StoresOf to report the two
 * stores outside any judgement.
 */
#include "coach/RuleContext.h"

#include "audiogram/AudiogramNames.h"
#include "console/FrequencyDial.h"
#include "rulebook/RuleBook.h"

#include <algorithm>
#include <cstdlib>

namespace Rules {

namespace {

using AdviceText::Hz;
using ProcedureLog::Run;

// Returns the frequency's position in an order, or none when the order lacks it. A duplicated
// frequency finds its first place.
std::optional<std::size_t> IndexIn(const std::vector<std::int16_t>& Order, std::int16_t Frequency) {
    const auto found = std::find(Order.begin(), Order.end(), Frequency);
    if (found == Order.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - Order.begin());
}

bool IsHalfOctave(const CoachSettings& Settings, std::int16_t Frequency) {
    return std::any_of(
        Settings.HalfOctaves.begin(), Settings.HalfOctaves.end(),
        [&](const CoachSettings::HalfOctave& H) { return H.Frequency == Frequency; });
}

// One ear's air conduction searches walked in the textbook order: up from 1000 Hz, then down,
// in the first ear tested from the retest at 1000 Hz. A frequency searched again (with inserts,
// say) keeps no place in the order.
struct EarWalk {
    // The ear's air runs, in the order of Context.Runs.
    std::vector<const Run*> Runs;
    // Holds only the first break of the order; later breaks are not recorded.
    std::optional<Judgement> OutOfOrder;
    const Run* Retest = nullptr;          // the first 1000-Hz search on the way down
    const Run* LowBeforeRetest = nullptr; // in the first ear, a low frequency before the retest
    bool Descending = false;              // the ear has gone on to the downward frequencies
    std::optional<std::int16_t> LowestDown; // the lowest frequency reached on the way down
};

// The ear whose air conduction was searched first.
std::optional<Ear> FirstEar(const RuleContext& Context) {
    for (const Run& run : Context.Runs) {
        if (run.Kind() == Conduction::Air) {
            return run.Ear;
        }
    }
    return std::nullopt;
}

// RetestDue is passed only for the first ear. It lets a repeat of the downward start count as the
// retest and marks a low frequency reached before it.
EarWalk Walk(const RuleContext& Context, ::Ear Ear, bool RetestDue) {
    const CoachSettings& settings = Context.Settings;
    EarWalk walk;
    for (const Run& run : Context.Runs) {
        if (run.Ear == Ear && run.Kind() == Conduction::Air) {
            walk.Runs.push_back(&run);
        }
    }
    // These hold the furthest position reached in each order, so a run in turn may advance or stay
    // but never move back.
    std::size_t upward = 0;
    std::size_t downward = 0;
    const Run* previous = nullptr;
    // The order sentence is the shared gist of every test-order fault.
    const std::string order = "Test each ear up from " + Hz(settings.UpwardOrder.front()) +
                              ", then " + Hz(settings.DownwardOrder.front()) + " again and down.";
    // Records only the first break, together with the run that showed it.
    const auto outOfOrder = [&](const Run& At, std::string Advice) {
        if (!walk.OutOfOrder) {
            walk.OutOfOrder =
                Judgement{Rule::TestOrder, false, {At.FirstEntry()}, std::move(Advice), order};
        }
    };
    std::vector<std::int16_t> searched;
    for (const Run* run : walk.Runs) {
        const auto up = IndexIn(settings.UpwardOrder, run->Frequency);
        const auto down = IndexIn(settings.DownwardOrder, run->Frequency);
        // again is worked out before this frequency is added, so it means the frequency was
        // searched earlier in this ear.
        const bool again =
            std::find(searched.begin(), searched.end(), run->Frequency) != searched.end();
        searched.push_back(run->Frequency);
        // A repeat of the downward start counts as the retest only in the first ear, and only
        // until one is found.
        const bool retestDue = RetestDue && walk.Retest == nullptr &&
                               run->Frequency == settings.DownwardOrder.front();
        // The first run must be the first upward frequency. A frequency elsewhere, or absent from
        // the upward order, is a fault, and the upward position then starts from its index, or
        // from 0 when it is absent.
        if (previous == nullptr) {
            if (up != 0) {
                outOfOrder(*run, "Begin each ear at " + Hz(settings.UpwardOrder.front()) +
                                     ", not at " + Hz(run->Frequency) + ".");
            }
            upward = up.value_or(0);
        } else if (run->Frequency == previous->Frequency || (again && !retestDue)) {
            // The same search again with another transducer keeps its place.
        } else if (!walk.Descending && IsHalfOctave(settings, run->Frequency)) {
            // Tested once its neighbours show the need, wherever that falls on the way up.
        } else if (!walk.Descending && up && *up >= upward) {
            // On the way up, a frequency at or beyond the furthest upward position advances it.
            upward = *up;
        } else if (!walk.Descending && down) {
            // A downward-order frequency that does not fit the way up turns the walk downward.
            // Landing on the downward start is the retest; landing lower in the first ear means it
            // was reached before the retest.
            walk.Descending = true;
            downward = *down;
            if (*down == 0) {
                walk.Retest = run;
            } else if (RetestDue) {
                walk.LowBeforeRetest = run;
            }
        } else if (walk.Descending && down && *down >= downward) {
            // Going down, a frequency at or beyond the furthest downward position advances it. The
            // first arrival at the downward start becomes the retest.
            downward = *down;
            if (*down == 0 && walk.Retest == nullptr) {
                walk.Retest = run;
            }
        } else if (up || down) {
            // Any other frequency known to either order is out of turn. A frequency in neither
            // order passes without a judgement.
            outOfOrder(*run, "Test " + Hz(run->Frequency) + " in its turn: up from " +
                                 Hz(settings.UpwardOrder.front()) + ", then " +
                                 Hz(settings.DownwardOrder.front()) + " again and down.");
        }
        if (walk.Descending) {
            // Once descending, this tracks the lowest frequency reached, including the run that
            // turned the walk.
            walk.LowestDown = std::min(walk.LowestDown.value_or(run->Frequency), run->Frequency);
        }
        previous = run;
    }
    return walk;
}

void TestOrder(const EarWalk& Walked, std::vector<Judgement>& Out) {
    // An ear with no air runs yields no judgement, and a kept order is pinned to its first run.
    if (Walked.OutOfOrder) {
        Out.push_back(*Walked.OutOfOrder);
    } else if (!Walked.Runs.empty()) {
        Out.push_back({Rule::TestOrder, true, {Walked.Runs.front()->FirstEntry()}, {}});
    }
}

// The thresholds stored for the first 1000-Hz search and for its retest, when both were.
std::optional<RetestStores> StoresOf(const RuleContext& Context, ::Ear Ear,
                                     const EarWalk& Walked) {
    // Scans the log for stores of this ear's air point at the downward start. The last store
    // before the retest's first entry is the first threshold, and the first store at or after it
    // is the retest's. For example, stores at entries 12 and 30, a retest from 40 and stores at 45
    // and 50 give 30 and 45.
    if (Walked.Retest == nullptr) {
        return std::nullopt;
    }
    const std::int16_t frequency = Context.Settings.DownwardOrder.front();
    const std::size_t retestStart = Walked.Retest->FirstEntry();
    std::optional<RetestStores> stores;
    std::optional<std::size_t> first;
    std::int16_t firstLevel = 0;
    for (std::size_t i = 0; i < Context.Log.size(); ++i) {
        const auto* change = std::get_if<LogEntries::AudiogramChange>(&Context.Log[i].What);
        if (change == nullptr || change->Action != LogEntries::AudiogramAction::Store ||
            !change->Point || change->Point->Ear != Ear ||
            ConductionOf(change->Point->Transducer) != Conduction::Air ||
            change->Point->Frequency != frequency) {
            continue;
        }
        if (i < retestStart) {
            first = i;
            firstLevel = change->Point->Level;
        } else if (first && !stores) {
            stores = RetestStores{*first, i, firstLevel, change->Point->Level};
        }
    }
    return stores;
}

void Retest(const RuleContext& Context, ::Ear Ear, const EarWalk& Walked,
            std::vector<Judgement>& Out) {
    const CoachSettings& settings = Context.Settings;
    const std::int16_t frequency = settings.DownwardOrder.front();
    // Reaching a low frequency before the retest is a fault of its own and ends the judgement.
    if (Walked.LowBeforeRetest != nullptr) {
        Out.push_back({Rule::Retest,
                       false,
                       {Walked.LowBeforeRetest->FirstEntry()},
                       "Retest " + Hz(frequency) + " before going down to " +
                           Hz(Walked.LowBeforeRetest->Frequency) + "."});
        return;
    }
    // With neither a retest nor an early low frequency, no judgement is made.
    if (Walked.Retest == nullptr) {
        return;
    }
    const auto stores = StoresOf(Context, Ear, Walked);
    // A retest without both stores is kept and pinned to the retest's first entry.
    if (!stores) {
        Out.push_back({Rule::Retest, true, {Walked.Retest->FirstEntry()}, {}});
        return;
    }
    // For example, 20 first and 30 again differ by 10, which is kept only when RetestWithin is at
    // least 10.
    const int difference = std::abs(stores->AgainLevel - stores->FirstLevel);
    Judgement judged{
        Rule::Retest, difference <= settings.RetestWithin, {stores->First, stores->Again}, {}};
    if (!judged.Kept) {
        judged.Advice = "The retest at " + Hz(frequency) + " differs from the first threshold by " +
                        AdviceText::Db(difference) + ": instruct the patient again and retest.";
        judged.Gist = "Where the retest differs from the first threshold, instruct the patient "
                      "again and retest.";
    }
    Out.push_back(std::move(judged));
}

void HalfOctaves(const RuleContext& Context, ::Ear Ear, const EarWalk& Walked,
                 std::vector<Judgement>& Out) {
    const CoachSettings& settings = Context.Settings;
    for (const CoachSettings::HalfOctave& half : settings.HalfOctaves) {
        // Each configured half octave is judged only when RuleBook::HalfOctaveNeeded finds that
        // its neighbours' written thresholds call for it.
        const auto below =
            ProcedureLog::Written(Context.Audiogram, Ear, Conduction::Air, half.Below);
        const auto above =
            ProcedureLog::Written(Context.Audiogram, Ear, Conduction::Air, half.Above);
        if (!RuleBook::HalfOctaveNeeded(below, above, settings)) {
            continue;
        }
        const bool tested =
            Context.Audiogram.Find({Ear, Conduction::Air, half.Frequency}) != nullptr;
        // There is still time on the way up, and on the way down until the ear goes below it.
        const bool passed = half.Above > settings.DownwardOrder.front()
                                ? Walked.Descending
                                : Walked.LowestDown && *Walked.LowestDown < half.Below;
        // An untested half octave whose chance is still open gives no judgement yet, while a
        // tested one is judged kept whenever it is needed.
        if (!tested && !passed) {
            continue;
        }
        std::vector<std::size_t> entries;
        // Entries are the store entries of both neighbours and of the half octave, sorted into log
        // order.
        for (const std::int16_t frequency : {half.Below, half.Above, half.Frequency}) {
            if (const AudiogramPoint* point =
                    Context.Audiogram.Find({Ear, Conduction::Air, frequency})) {
                if (const auto stored = ProcedureLog::StoreEntry(Context.Log, *point)) {
                    entries.push_back(*stored);
                }
            }
        }
        std::sort(entries.begin(), entries.end());
        Judgement judged{Rule::HalfOctaves, tested, std::move(entries), {}};
        if (!tested) {
            // Off the dial's grid, the tone dial reaches a half octave in Coarse steps.
            const bool offGrid = FrequencyDial::SnapToGrid(half.Frequency) != half.Frequency;
            // For example, neighbour thresholds of 20 and 40 are reported as differing by 20.
            judged.Advice = Hz(half.Below) + " and " + Hz(half.Above) + " differ by " +
                            AdviceText::Db(std::abs(*above - *below)) + ": test " +
                            Hz(half.Frequency) + " too" +
                            (offGrid ? " (Options, Advanced: the tone dial's Coarse steps reach it)"
                                     : "") +
                            ".";
            judged.Gist = "Test the half octave between neighbours that differ by " +
                          AdviceText::Db(settings.HalfOctaveGap) + " or more.";
        }
        Out.push_back(std::move(judged));
    }
}

void BetterEarFirst(const RuleContext& Context, std::vector<Judgement>& Out) {
    const CoachSettings& settings = Context.Settings;
    const std::int16_t frequency = settings.UpwardOrder.front();
    const auto left = ProcedureLog::Threshold(Context.Audiogram, Ear::Left, Conduction::Air, frequency);
    const auto right = ProcedureLog::Threshold(Context.Audiogram, Ear::Right, Conduction::Air, frequency);
    // Judged only when both ears have an air threshold at the first upward frequency and those
    // thresholds differ by at least BetterEarMargin. The lower threshold marks the better ear.
    if (!left || !right || std::abs(*left - *right) < settings.BetterEarMargin) {
        return;
    }
    const Ear better = *left < *right ? Ear::Left : Ear::Right;
    // The first air run in the log decides which ear was tested first.
    const auto first = std::find_if(Context.Runs.begin(), Context.Runs.end(),
                                    [](const Run& R) { return R.Kind() == Conduction::Air; });
    if (first == Context.Runs.end()) {
        return;
    }
    Judgement judged{Rule::BetterEarFirst, first->Ear == better, {first->FirstEntry()}, {}};
    if (!judged.Kept) {
        judged.Advice = "Test the better ear first (here the " +
                        std::string(EarName(better)) +
                        "): its thresholds tell when the other ear needs masking.";
    }
    Out.push_back(std::move(judged));
}

} // namespace

void Order(const RuleContext& Context, std::vector<Judgement>& Out) {
    BetterEarFirst(Context, Out);
    const auto first = FirstEar(Context);
    // Each ear gets its own walk. Only the first ear is walked with RetestDue and judged on the
    // retest; with no air runs at all, no ear matches.
    for (const Ear ear : BothEars) {
        const EarWalk walked = Walk(Context, ear, ear == first);
        TestOrder(walked, Out);
        if (ear == first) {
            Retest(Context, ear, walked, Out);
        }
        HalfOctaves(Context, ear, walked, Out);
    }
}

std::optional<RetestStores> FirstEarRetest(const RuleContext& Context) {
    // Walks the first ear exactly as Order does and returns its two retest stores, or none.
    const auto first = FirstEar(Context);
    if (!first) {
        return std::nullopt;
    }
    return StoresOf(Context, *first, Walk(Context, *first, true));
}

} // namespace Rules
