/*
 * Rebuilds threshold searches from a session log. FromLog groups each signal-channel presentation
 * by ear, transducer and frequency, and numbers the steps in log order. It then attaches the
 * audiogram's stored point wherever that point's transducer matches. ForPlace picks one of these
 * staircases for a place on the audiogram.
 */
#include "session/Staircase.h"

#include <map>
#include <tuple>

namespace Staircases {

namespace {

using Key = std::tuple<Ear, Expected::Transducer, std::int16_t>;

} // namespace

std::vector<Staircase> FromLog(const std::vector<LogEntry>& Log,
                               const TraineeAudiogram& Audiogram) {
    std::map<Key, Staircase> staircases;
    for (std::size_t i = 0; i < Log.size(); ++i) {
        const auto* presented = std::get_if<LogEntries::Presented>(&Log[i].What);
        if (presented == nullptr || presented->Channel != Presentation::Signal) {
            continue;
        }
        const ChannelSettings& signal = presented->Console.Channel1;
        const auto transducer = static_cast<Expected::Transducer>(signal.Transducer);
        const std::int16_t frequency = presented->Console.ToneFrequency;
        const Ear ear = EarOf(signal.Ear);
        // The map keyed by ear, transducer and frequency gives the output its order, and it
        // creates an empty staircase on first use.
        Staircase& staircase = staircases[Key{ear, transducer, frequency}];
        staircase.Ear = ear;
        staircase.Transducer = transducer;
        staircase.Frequency = frequency;
        // Steps count from 1 within their own staircase: the third presentation at one ear,
        // transducer and frequency is step 3, whatever came between.
        StaircaseStep step{.Number = static_cast<std::int16_t>(staircase.Steps.size() + 1),
                           .Level = signal.Level,
                           .Responded = presented->Decision.Responded,
                           .MaskingLevel = std::nullopt,
                           .Entry = i};
        if (presented->MaskedOtherEar()) {
            step.MaskingLevel = presented->Console.Channel2.Level;
        }
        staircase.Steps.push_back(step);
    }
    std::vector<Staircase> all;
    for (auto& [key, staircase] : staircases) {
        const AudiogramPoint* stored = Audiogram.Find(
            {staircase.Ear, ConductionOf(staircase.Transducer), staircase.Frequency});
        // Find looks up by conduction, so it can return a point of another transducer with the
        // same conduction; such a point is not attached here.
        if (stored != nullptr && stored->Transducer == staircase.Transducer) {
            staircase.Stored = *stored;
        }
        all.push_back(std::move(staircase));
    }
    return all;
}

std::optional<Staircase> ForPlace(const std::vector<Staircase>& All, const PointPlace& Place) {
    const Staircase* fallback = nullptr;
    for (const Staircase& staircase : All) {
        if (staircase.Ear != Place.Ear || staircase.Frequency != Place.Frequency ||
            ConductionOf(staircase.Transducer) != Place.Kind) {
            continue;
        }
        // A staircase with a stored point wins at once; otherwise the first match in the order of
        // All is returned.
        if (staircase.Stored) {
            return staircase;
        }
        if (fallback == nullptr) {
            fallback = &staircase;
        }
    }
    return fallback ? std::optional<Staircase>(*fallback) : std::nullopt;
}

} // namespace Staircases
