/*
 * Decides whether a session called for a Stenger test. Stenger looks for a sign of non-organic
 * loss: first an unmasked tone left unanswered though the other ear should have heard it across
 * the head, then a first-ear retest that disagrees. With a sign, the rule is kept only if the log
 * holds any Stenger presentation. Without one, an air difference of at least StengerDifference
 * between the ears only adds a note, and only when no Stenger test was run.
 */
#include "coach/RuleContext.h"
#include "rulebook/RuleBook.h"

#include <algorithm>
#include <cstdlib>

namespace Rules {

namespace {

using AdviceText::Db;
using ProcedureLog::Run;
using ProcedureLog::Signal;

// A sign of a non-organic loss that a clinician acts on, with the entries that show it.
struct Sign {
    std::vector<std::size_t> Entries;
    std::string Words;
};

// The first unmasked presentation that went unanswered though the other ear's cochlea should
// have heard it across the head.
std::optional<Sign> AbsentShadow(const RuleContext& Context) {
    for (const Run& run : Context.Runs) {
        // The other ear's bone threshold is preferred to its air threshold at the run's frequency.
        // A run is skipped when neither was answered.
        const Ear other = OtherEar(run.Ear);
        const auto bone =
            ProcedureLog::Threshold(Context.Audiogram, other, Conduction::Bone, run.Frequency);
        const auto otherThreshold =
            bone ? bone
                 : ProcedureLog::Threshold(Context.Audiogram, other, Conduction::Air,
                                           run.Frequency);
        if (!otherThreshold) {
            continue;
        }
        // Runs and their signals are in log order, so the sign found is the earliest such
        // presentation.
        for (const Signal& signal : run.Signals) {
            if (signal.Noise() || signal.Responded() ||
                !RuleBook::AbsentShadow(signal.Level(), run.Transducer, *otherThreshold,
                                        Context.Settings)) {
                continue;
            }
            return Sign{{signal.Entry},
                        "No answer at " +
                            AdviceText::Place(run.Ear, run.Kind(), run.Frequency) + " " +
                            Db(signal.Level()) + ", unmasked, though the other ear's " +
                            (bone ? "bone" : "air") + " threshold of " + Db(*otherThreshold) +
                            " should have heard it across the head"};
        }
    }
    return std::nullopt;
}

std::optional<Sign> RetestDisagrees(const RuleContext& Context) {
    // The sign names both store entries of the retest, and the difference is reported without its
    // sign.
    const auto stores = FirstEarRetest(Context);
    if (!stores ||
        !RuleBook::RetestDisagrees(stores->FirstLevel, stores->AgainLevel, Context.Settings)) {
        return std::nullopt;
    }
    return Sign{{stores->First, stores->Again},
                "The " + AdviceText::Hz(Context.Settings.DownwardOrder.front()) +
                    " retest differs from the first threshold by " +
                    Db(std::abs(stores->AgainLevel - stores->FirstLevel))};
}

// The frequencies at which the ears' air thresholds differ by the Stenger difference.
std::vector<std::int16_t> Asymmetric(const RuleContext& Context) {
    std::vector<std::int16_t> frequencies;
    // Only answered left air points lead the search, each compared with the right ear's answered
    // air threshold at the same frequency.
    for (const AudiogramPoint& point : Context.Audiogram.Points()) {
        if (point.Ear != Ear::Left || ConductionOf(point.Transducer) != Conduction::Air ||
            !point.Responded) {
            continue;
        }
        const auto right =
            ProcedureLog::Threshold(Context.Audiogram, Ear::Right, Conduction::Air, point.Frequency);
        if (right && std::abs(*right - point.Level) >= Context.Settings.StengerDifference) {
            frequencies.push_back(point.Frequency);
        }
    }
    return frequencies;
}

} // namespace

// Required, once per session, where the log shows a sign of a non-organic loss; otherwise a
// difference between the ears makes it a suggestion, and leaving it out costs nothing.
void Stenger(const RuleContext& Context, std::vector<Judgement>& Out) {
    std::vector<std::size_t> stenger;
    // Every Stenger presentation anywhere in the log is gathered, whether or not it falls near the
    // sign.
    for (const Signal& signal : ProcedureLog::Signals(Context.Log)) {
        if (ProcedureLog::IsStenger(signal.Presented->Console)) {
            stenger.push_back(signal.Entry);
        }
    }
    auto sign = AbsentShadow(Context);
    if (!sign) {
        sign = RetestDisagrees(Context);
    }
    if (sign) {
        // Kept whenever any Stenger presentation exists. The entries show the sign first, then the
        // Stenger presentations.
        Judgement judged{Rule::Stenger, !stenger.empty(), sign->Entries, {}};
        judged.Entries.insert(judged.Entries.end(), stenger.begin(), stenger.end());
        if (!judged.Kept) {
            judged.Advice = sign->Words + ": run a Stenger test to rule out a non-organic loss.";
            judged.Gist = "Where the session shows a sign of a non-organic loss, run a Stenger test.";
        }
        Out.push_back(std::move(judged));
        return;
    }
    const auto frequencies = Asymmetric(Context);
    // The note is added only when the ears differ and no Stenger test was run, so a test that was
    // run leaves no judgement at all.
    if (frequencies.empty() || !stenger.empty()) {
        return;
    }
    std::string listed;
    for (const std::int16_t frequency : frequencies) {
        listed += (listed.empty() ? "" : ", ") + AdviceText::Hz(frequency);
    }
    // The note counts as kept. Its entries are the log entries that stored both ears' air points
    // at each listed frequency; points stored elsewhere add none.
    Judgement note{Rule::Stenger, true, {}, {}};
    for (const std::int16_t frequency : frequencies) {
        for (const Ear ear : BothEars) {
            if (const AudiogramPoint* point = Context.Audiogram.Find({ear, Conduction::Air, frequency})) {
                if (const auto at = ProcedureLog::StoreEntry(Context.Log, *point)) {
                    note.Entries.push_back(*at);
                }
            }
        }
    }
    note.Note = "The ears differ by " + Db(Context.Settings.StengerDifference) + " or more at " +
                listed + ": a Stenger test would rule out a non-organic loss, though nothing in "
                         "the session suggests one.";
    Out.push_back(std::move(note));
}

} // namespace Rules
