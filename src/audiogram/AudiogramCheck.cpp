#include "audiogram/AudiogramCheck.h"

#include "analysis/Expected.h"

#include <algorithm>
#include <cstdlib>

namespace AudiogramCheck {

namespace {

constexpr std::int16_t LowestBoneFrequency = 500;

// The step the trainee found the level with.
std::int16_t StepOf(const AudiogramPoint& Point) {
    return Point.Level % 5 == 0 ? 5 : 1;
}

Answer Expect(const Patient& Tested, const AudiogramPoint& Point) {
    const std::int16_t step = StepOf(Point);
    const Expected::Threshold unmasked =
        Expected::Unmasked(Tested, Point.Ear, Point.Transducer, Point.Frequency, step);
    const std::optional<std::int16_t> ear =
        Expected::EarThreshold(Tested, Point.Ear, Point.Transducer, Point.Frequency, step);
    return {ear, unmasked.Level, Expected::MaskingNeeded(Point.Ear, unmasked, ear)};
}

void Count(EarSummary& Summary, Mark Grade) {
    switch (Grade) {
    case Mark::Correct:
        ++Summary.Correct;
        break;
    case Mark::Close:
        ++Summary.Close;
        break;
    case Mark::Wrong:
        ++Summary.Wrong;
        break;
    case Mark::MaskingNeeded:
        ++Summary.MaskingNeeded;
        break;
    }
}

} // namespace

std::vector<PointPlace> RequiredPlaces() {
    std::vector<PointPlace> places;
    for (const std::int16_t ear : {std::int16_t{0}, std::int16_t{1}}) {
        for (const Expected::Transducer kind :
             {Expected::Transducer::Earphone, Expected::Transducer::Bone}) {
            for (const std::int16_t frequency : Expected::AudiogramFrequencies(kind)) {
                if (kind != Expected::Transducer::Bone || frequency >= LowestBoneFrequency) {
                    places.push_back({ear, ConductionOf(kind), frequency});
                }
            }
        }
    }
    return places;
}

Mark Grade(const AudiogramPoint& Point, const Answer& Should) {
    if (Should.MaskingNeeded && !Point.Masking) {
        return Mark::MaskingNeeded;
    }
    if (!Point.Responded) {
        return !Should.EarThreshold || *Should.EarThreshold > Point.Level ? Mark::Correct
                                                                          : Mark::Wrong;
    }
    if (!Should.EarThreshold) {
        return Mark::Wrong;
    }
    const int distance = std::abs(Point.Level - *Should.EarThreshold);
    if (distance <= CorrectWithin) {
        return Mark::Correct;
    }
    return distance <= CloseWithin ? Mark::Close : Mark::Wrong;
}

Result Check(const TraineeAudiogram& Audiogram, const Patient& Tested, bool ShowValues) {
    Result result;
    result.ValuesShown = ShowValues;
    for (const AudiogramPoint& point : Audiogram.Points()) {
        const Answer expected = Expect(Tested, point);
        PointMark mark{point, Grade(point, expected), std::nullopt};
        if (ShowValues) {
            mark.Values = expected;
        }
        Count(result.Ears.at(static_cast<std::size_t>(point.Ear)), mark.Grade);
        result.Points.push_back(std::move(mark));
    }
    for (const PointPlace& place : RequiredPlaces()) {
        if (Audiogram.Find(place) == nullptr) {
            result.Missing.push_back(place);
            ++result.Ears.at(static_cast<std::size_t>(place.Ear)).Missing;
        }
    }
    return result;
}

} // namespace AudiogramCheck
