/*
 * Judges a session's threshold searches. Search first checks each run against the step rule. It
 * then checks each stored audiogram point: no responses against the audiometer's maximum, unmasked
 * thresholds against the response criterion, and masked answered points not at all. Last, it
 * checks every signal presentation, Stenger ones included, for length and for evenly spaced
 * pauses. Each check appends kept or broken Judgements with the entries that show them; a broken
 * one carries advice for its occasion and a gist shared across occasions.
 */
#include "coach/RuleContext.h"
#include "rulebook/RuleBook.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>

namespace Rules {

namespace {

using AdviceText::Db;
using ProcedureLog::Run;
using ProcedureLog::Signal;

// After the first response of a search, each level follows from the one before; a change of the
// masking noise starts a retest at the same level and is judged by the masking rules instead.
void Steps(const RuleContext& Context, const Run& Searched, std::vector<Judgement>& Out) {
    const CoachSettings& settings = Context.Settings;
    const int highest = Expected::MaximumLevel(Searched.Transducer);
    bool answered = false;
    for (std::size_t i = 1; i < Searched.Signals.size(); ++i) {
        const Signal& before = Searched.Signals[i - 1];
        const Signal& next = Searched.Signals[i];
        // Steps are judged only once some earlier presentation in the run was answered, so the
        // descent before the first response is never judged.
        answered = answered || before.Responded();
        // A pair whose noise differs, masked next to unmasked included, is skipped here.
        if (!answered || before.Noise() != next.Noise()) {
            continue;
        }
        // With a step down of 10 and up of 5: answered at 40 dB gives 30, and unanswered at 30
        // gives 35. The expected level is clamped to -10 and to the transducer's maximum, so an
        // unanswered tone at the maximum expects the maximum again.
        const int wanted =
            std::clamp(before.Responded() ? before.Level() - settings.StepDownAfterResponse
                                          : before.Level() + settings.StepUpAfterNoResponse,
                       -10, highest);
        Judgement judged{
            Rule::ThresholdSteps, next.Level() == wanted, {before.Entry, next.Entry}, {}};
        if (!judged.Kept) {
            judged.Advice =
                (before.Responded() ? "After a response at " : "After no response at ") +
                Db(before.Level()) + " go " + (before.Responded() ? "down to " : "up to ") +
                Db(wanted) + ", not to " + Db(next.Level()) + ".";
            judged.Gist = "Go down " + Db(settings.StepDownAfterResponse) + " after a response and up " +
                          Db(settings.StepUpAfterNoResponse) + " after none.";
        }
        Out.push_back(std::move(judged));
    }
}

// Answers and ascending presentations per level of one search without masking.
struct LevelCount {
    int Ascending = 0;
    int Answers = 0; // on ascending presentations
    bool Unanswered = false;
};

// Counts only unmasked presentations before the store entry. A masked one is skipped without
// becoming previous. Sequence 40 yes, 30 no, 35 yes, 25 no, 30 no, 35 yes gives 35 two ascending
// with two answers, 30 one ascending with none, and 30 and 25 marked unanswered.
std::map<int, LevelCount> CountLevels(const Run& Searched, std::size_t Before) {
    std::map<int, LevelCount> levels;
    const Signal* previous = nullptr;
    for (const Signal& signal : Searched.Signals) {
        if (signal.Entry >= Before || signal.Noise()) {
            continue;
        }
        // Every presented level gets an entry even if it never counted as ascending, so the lookup
        // of the level below can still see that it went unanswered.
        LevelCount& count = levels[signal.Level()];
        count.Unanswered = count.Unanswered || !signal.Responded();
        if (previous != nullptr && !previous->Responded() && previous->Level() < signal.Level()) {
            ++count.Ascending;
            count.Answers += signal.Responded() ? 1 : 0;
        }
        previous = &signal;
    }
    return levels;
}

void Criterion(const RuleContext& Context, const AudiogramPoint& Point,
               std::vector<Judgement>& Out) {
    const CoachSettings& settings = Context.Settings;
    // For a point stored outside the log this is Log.size(), so every run and every presentation
    // counts as coming before the store.
    const std::size_t stored = Context.StoredAt(Point);
    Judgement judged{Rule::ThresholdCriterion, false, {}, {}};
    const Run* search = ProcedureLog::SearchOf(Context.Runs, Point, stored);
    const std::string place =
        AdviceText::Place(Point.Ear, ConductionOf(Point.Transducer), Point.Frequency);
    if (search == nullptr) {
        judged.Advice =
            "No presentations found the threshold stored at " + place + ": search before storing.";
        judged.Gist = "Search for each threshold before storing it.";
    } else {
        const auto levels = CountLevels(*search, stored);
        const auto meets = [&](int Level) {
            const auto found = levels.find(Level);
            return found != levels.end() &&
                   RuleBook::MeetsCriterion(found->second.Answers, found->second.Ascending,
                                            settings);
        };
        // The map is ordered by level, so the first level that meets the criterion is the lowest
        // one.
        const auto lowest = std::find_if(levels.begin(), levels.end(),
                                         [&](const auto& Level) { return meets(Level.first); });
        const auto below = levels.find(Point.Level - settings.ThresholdBelow);
        const std::string criterion = "half of its ascending presentations, " +
                                      std::to_string(settings.MinimumAnswers) + " at least";
        // The checks run in order: the stored level must meet the criterion, no lower level may
        // meet it, and the level ThresholdBelow beneath it must have been presented unanswered.
        // With ThresholdBelow 5, a point at 35 needs an unanswered 30.
        if (!meets(Point.Level)) {
            judged.Advice = "Store " + place + " only once " + Db(Point.Level) +
                            " is answered on " + criterion + ".";
            judged.Gist = "Store a threshold only once it is answered on " + criterion + ".";
        } else if (lowest->first < Point.Level) {
            judged.Advice = "Store the lowest level answered on " + criterion + ": " +
                            Db(lowest->first) + ", not " + Db(Point.Level) + ".";
            judged.Gist = "Store the lowest level answered on " + criterion + ".";
        } else if (below == levels.end() || !below->second.Unanswered) {
            judged.Advice = "Before storing " + place + " at " + Db(Point.Level) +
                            ", see no answer at " + Db(Point.Level - settings.ThresholdBelow) + ".";
            judged.Gist = "Before storing a threshold, see no answer " +
                          Db(settings.ThresholdBelow) + " below it.";
        } else {
            judged.Kept = true;
        }
        // The entries are the unmasked presentations before the store at the stored level and at
        // the level below, followed by the store entry itself.
        for (const Signal& signal : search->Signals) {
            const int level = signal.Level();
            if (signal.Entry < stored && !signal.Noise() &&
                (level == Point.Level || level == Point.Level - settings.ThresholdBelow)) {
                judged.Entries.push_back(signal.Entry);
            }
        }
    }
    if (stored < Context.Log.size()) {
        judged.Entries.push_back(stored);
    }
    Out.push_back(std::move(judged));
}

// A no response belongs at the audiometer's maximum, presented there without an answer.
void NoResponse(const RuleContext& Context, const AudiogramPoint& Point,
                std::vector<Judgement>& Out) {
    const std::size_t stored = Context.StoredAt(Point);
    const std::int16_t maximum = Expected::MaximumLevel(Point.Transducer);
    Judgement judged{Rule::ThresholdCriterion, false, {}, {}};
    // Kept is set inside the loop, so it stays false when no search is found or the search never
    // left the point's level unanswered. It is true only if that level is the maximum.
    if (const Run* search = ProcedureLog::SearchOf(Context.Runs, Point, stored)) {
        for (const Signal& signal : search->Signals) {
            if (signal.Entry < stored && signal.Level() == Point.Level && !signal.Responded()) {
                judged.Kept = Point.Level == maximum;
                judged.Entries.push_back(signal.Entry);
            }
        }
    }
    if (stored < Context.Log.size()) {
        judged.Entries.push_back(stored);
    }
    if (!judged.Kept) {
        judged.Advice = "Store no response at " +
                        AdviceText::Place(Point.Ear, ConductionOf(Point.Transducer),
                                          Point.Frequency) +
                        " only at the audiometer's maximum, " + Db(maximum) +
                        ", once it goes unanswered there.";
        judged.Gist = "Store a no response only at the audiometer's maximum, once it goes "
                      "unanswered there.";
    }
    Out.push_back(std::move(judged));
}

void Lengths(const RuleContext& Context, const std::vector<Signal>& Signals,
             std::vector<Judgement>& Out) {
    const CoachSettings& settings = Context.Settings;
    for (const Signal& signal : Signals) {
        // Presentations whose duration cannot be measured from their start are not judged.
        const auto held = signal.Presented->Duration(signal.Start);
        if (!held) {
            continue;
        }
        Judgement judged{Rule::PresentationLength,
                         *held >= settings.ShortestPresentation &&
                             *held <= settings.LongestPresentation,
                         {signal.Entry},
                         {}};
        if (!judged.Kept) {
            judged.Advice = "Hold each tone for 1 to 2 seconds; this one lasted " +
                            std::to_string(*held) + " ms.";
            judged.Gist = "Hold each tone for 1 to 2 seconds.";
        }
        Out.push_back(std::move(judged));
    }
}

// Every window of EvenIntervals intervals is judged; overlapping even windows make one finding.
void Spacing(const RuleContext& Context, const std::vector<Signal>& Signals,
             std::vector<Judgement>& Out) {
    // A window covers EvenIntervals intervals, which is one more presentation than that. Zero, or
    // too few signals to fill one window, judges nothing.
    const auto window = static_cast<std::size_t>(Context.Settings.EvenIntervals);
    if (window == 0 || Signals.size() <= window) {
        return;
    }
    std::optional<std::size_t> open; // the finding the last window extended
    // With a window of 3 and starts 0, 2000, 4000, 6000, 9000: the first window's spread of 0 is
    // even, and the second's spread of 1000 is uneven if EvenWithin is below 1000.
    for (std::size_t first = 0; first + window < Signals.size(); ++first) {
        // The bounds start at the int64 extremes, so the first interval sets both.
        std::int64_t shortest = INT64_MAX;
        std::int64_t longest = INT64_MIN;
        for (std::size_t i = first; i < first + window; ++i) {
            const std::int64_t interval = Signals[i + 1].Start - Signals[i].Start;
            shortest = std::min(shortest, interval);
            longest = std::max(longest, interval);
        }
        // An uneven window counts as kept under its last presentation and ends any open finding,
        // so the next even window starts a new one.
        if (longest - shortest > Context.Settings.EvenWithin) {
            Out.push_back({Rule::PresentationSpacing, true, {Signals[first + window].Entry}, {}});
            open.reset();
            continue;
        }
        // The first even window of a stretch adds one finding with all its window's entries. Each
        // following overlapping even window adds only its newest presentation, so each entry
        // appears once.
        if (!open) {
            Out.push_back({Rule::PresentationSpacing,
                           false,
                           {},
                           "Vary the pauses between tones so the patient cannot answer to a "
                           "rhythm."});
            // The finding is found by its index in Out, which may already hold judgements from
            // other checks.
            open = Out.size() - 1;
            for (std::size_t i = first; i < first + window; ++i) {
                Out[*open].Entries.push_back(Signals[i].Entry);
            }
        }
        Out[*open].Entries.push_back(Signals[first + window].Entry);
    }
}

} // namespace

void Search(const RuleContext& Context, std::vector<Judgement>& Out) {
    for (const Run& run : Context.Runs) {
        Steps(Context, run, Out);
    }
    for (const AudiogramPoint& point : Context.Audiogram.Points()) {
        // No responses are judged whether masked or not. Answered points are judged against the
        // criterion only when unmasked.
        if (!point.Responded) {
            NoResponse(Context, point, Out);
        } else if (!point.Masking) {
            Criterion(Context, point, Out);
        }
    }
    const auto signals = ProcedureLog::Signals(Context.Log);
    Lengths(Context, signals, Out);
    Spacing(Context, signals, Out);
}

} // namespace Rules
