#include "coach/RuleContext.h"

#include <algorithm>
#include <map>

namespace Rules {

namespace {

using AdviceText::Db;
using ProcedureLog::Run;
using ProcedureLog::Signal;

std::int16_t Other(std::int16_t Ear) {
    return static_cast<std::int16_t>(1 - Ear);
}

void Needed(const RuleContext& Context, const AudiogramPoint& Point, Rule Checked,
            const std::string& Why, std::vector<Judgement>& Out) {
    Judgement judged{Checked, Point.Masking.has_value(), {}, {}};
    if (const auto stored = ProcedureLog::StoreEntry(Context.Log, Point)) {
        judged.Entries.push_back(*stored);
    }
    if (!judged.Kept) {
        judged.Advice =
            "Mask " +
            AdviceText::Place(Point.Ear, ConductionOf(Point.Transducer), Point.Frequency) + ": " +
            Why + ".";
        judged.Gist = "Mask the other ear wherever it could answer for the ear under test.";
    }
    Out.push_back(std::move(judged));
}

void Air(const RuleContext& Context, const AudiogramPoint& Point, std::vector<Judgement>& Out) {
    const std::int16_t other = Other(Point.Ear);
    const auto bone =
        ProcedureLog::Threshold(Context.Audiogram, other, Conduction::Bone, Point.Frequency);
    const auto reference =
        bone ? bone
             : ProcedureLog::Threshold(Context.Audiogram, other, Conduction::Air, Point.Frequency);
    if (!reference) {
        return;
    }
    const int attenuation = Context.Settings.Attenuation(Point.Transducer);
    if (Point.Level - *reference >= attenuation) {
        Needed(Context, Point, Rule::MaskAir,
               "it is " + Db(Point.Level - *reference) + " above the other ear's " +
                   (bone ? "bone" : "air") + " threshold, the interaural attenuation is " +
                   Db(attenuation),
               Out);
    }
}

void Bone(const RuleContext& Context, const AudiogramPoint& Point, std::vector<Judgement>& Out) {
    const auto air =
        ProcedureLog::Threshold(Context.Audiogram, Point.Ear, Conduction::Air, Point.Frequency);
    if (air && *air - Point.Level > Context.Settings.AirBoneGap) {
        Needed(Context, Point, Rule::MaskBone,
               "its air-bone gap of " + Db(*air - Point.Level) + " exceeds " +
                   Db(Context.Settings.AirBoneGap),
               Out);
    }
}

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
    const CoachSettings& settings = Context.Settings;
    const auto air = ProcedureLog::Threshold(Context.Audiogram, Other(Searched.Ear),
                                             Conduction::Air, Searched.Frequency);
    if (!air) {
        return;
    }
    const int lowest = *air + settings.InitialNoiseAbove;
    const int noise = *First.Noise();
    Judgement judged{Rule::InitialMasking,
                     noise >= lowest && noise <= lowest + settings.InitialNoiseTolerance,
                     {First.Entry},
                     {}};
    if (!judged.Kept) {
        judged.Gist = "Start the noise at the other ear's air threshold plus " +
                      Db(settings.InitialNoiseAbove) + ".";
        judged.Advice = judged.Gist.substr(0, judged.Gist.size() - 1) + ": " + Db(lowest) +
                        ", not " + Db(noise) + ".";
    }
    Out.push_back(std::move(judged));
}

void Steps(const RuleContext& Context, const std::vector<const Signal*>& Masking,
           std::vector<Judgement>& Out) {
    const auto& steps = Context.Settings.NoiseSteps;
    Judgement judged{Rule::PlateauSteps, true, {}, {}};
    bool raised = false;
    for (std::size_t i = 1; i < Masking.size(); ++i) {
        const int step = *Masking[i]->Noise() - *Masking[i - 1]->Noise();
        if (step <= 0) {
            continue;
        }
        raised = true;
        if (std::find(steps.begin(), steps.end(), step) == steps.end()) {
            judged.Kept = false;
            judged.Entries.push_back(Masking[i - 1]->Entry);
            judged.Entries.push_back(Masking[i]->Entry);
            judged.Advice = "Raise the noise in steps of " + Db(steps.front()) + " or " +
                            Db(steps.back()) + ", not " + Db(step) + ", and retest after each.";
            judged.Gist = "Raise the noise in steps of " + Db(steps.front()) + " or " +
                          Db(steps.back()) + " and retest after each.";
        }
    }
    if (!raised) {
        return;
    }
    if (judged.Kept) {
        judged.Entries.push_back(Masking.back()->Entry);
    }
    Out.push_back(std::move(judged));
}

void OverMasking(const RuleContext& Context, const Run& Searched,
                 const std::vector<const Signal*>& Masking, std::vector<Judgement>& Out) {
    const auto bone = ProcedureLog::Threshold(Context.Audiogram, Searched.Ear, Conduction::Bone,
                                              Searched.Frequency);
    if (!bone) {
        return;
    }
    Judgement judged{Rule::OverMasking, true, {}, {}};
    for (const Signal* signal : Masking) {
        const auto transducer =
            static_cast<Expected::Transducer>(signal->Presented->Console.Channel2.Transducer);
        const int crossing = *signal->Noise() - Context.Settings.Attenuation(transducer);
        if (crossing >= *bone) {
            judged.Kept = false;
            judged.Entries.push_back(signal->Entry);
            judged.Advice = "Noise at " + Db(*signal->Noise()) + " crosses to the test ear at " +
                            Db(crossing) + ", at or above its bone threshold of " + Db(*bone) +
                            ": it masks the ear under test.";
            judged.Gist = "Keep the noise below the level at which it crosses to the ear under "
                          "test and masks it.";
        }
    }
    if (judged.Kept) {
        judged.Entries.push_back(Masking.back()->Entry);
    }
    Out.push_back(std::move(judged));
}

// The masked threshold stays at the stored level while the noise rises by the plateau's width.
void Plateau(const RuleContext& Context, const AudiogramPoint& Point, std::vector<Judgement>& Out) {
    const std::size_t stored = Context.StoredAt(Point);
    const Run* search = ProcedureLog::SearchOf(Context.Runs, Point, stored);
    std::map<int, bool> answeredAtLevel; // by noise level: every presentation at the level answered
    std::vector<std::size_t> entries;
    if (search != nullptr) {
        for (const Signal* signal : Masked(*search, stored)) {
            if (signal->Level() != Point.Level) {
                continue;
            }
            const auto [at, added] = answeredAtLevel.emplace(*signal->Noise(), signal->Responded());
            at->second = at->second && signal->Responded();
            entries.push_back(signal->Entry);
        }
    }
    int widest = -1;
    std::optional<int> from;
    for (const auto& [noise, answered] : answeredAtLevel) {
        if (!answered) {
            from.reset();
            continue;
        }
        from = from.value_or(noise);
        widest = std::max(widest, noise - *from);
    }
    if (stored < Context.Log.size()) {
        entries.push_back(stored);
    }
    const int width = Context.Settings.PlateauWidth;
    Judgement judged{Rule::Plateau, widest >= width, std::move(entries), {}};
    if (!judged.Kept) {
        judged.Advice =
            "Store " +
            AdviceText::Place(Point.Ear, ConductionOf(Point.Transducer), Point.Frequency) +
            " masked only once " + Db(Point.Level) + " is answered over " + Db(width) +
            " of rising noise.";
        judged.Gist = "Store a masked threshold only once it is answered over " + Db(width) +
                      " of rising noise.";
    }
    Out.push_back(std::move(judged));
}

} // namespace

void WhenToMask(const RuleContext& Context, std::vector<Judgement>& Out) {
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
    for (const Run& run : Context.Runs) {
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
