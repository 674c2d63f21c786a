#include "audiogram/AudiogramCheck.h"

#include "analysis/Expected.h"

#include <cmath>

namespace AudiogramCheck {

namespace {

using Expected::Transducer;
using RuleBook::Written;

// The step the trainee found the level with.
std::int16_t StepOf(const AudiogramPoint& Point) {
    return Point.Level % 5 == 0 ? 5 : 1;
}

std::int16_t OtherEar(std::int16_t Ear) {
    return static_cast<std::int16_t>(1 - Ear);
}

// Bone vibrators stop at this frequency; above it the other ear's air threshold stands in.
constexpr std::int16_t HighestBoneFrequency = 4000;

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
    case Mark::Dilemma:
        ++Summary.Dilemma;
        break;
    }
}

} // namespace

Answer Expect(const Patient& Tested, const AudiogramPoint& Point, const CoachSettings& Settings) {
    const std::int16_t step = StepOf(Point);
    const std::int16_t ear = Point.Ear;
    const std::int16_t other = OtherEar(ear);
    const Transducer kind = Point.Transducer;
    const std::int16_t frequency = Point.Frequency;
    const Expected::Threshold unmasked = Expected::Unmasked(Tested, ear, kind, frequency, step);
    Answer answer{Expected::EarThreshold(Tested, ear, kind, frequency, step), unmasked.Level, false, false,
                  unmasked.SideHeard};
    if (!unmasked.Level) {
        return answer; // nothing answers unmasked: nothing for masking to isolate
    }
    const std::optional<std::int16_t> otherAir =
        Expected::EarThreshold(Tested, other, Transducer::Earphone, frequency, step);
    const std::optional<std::int16_t> testBone =
        frequency <= HighestBoneFrequency
            ? Expected::EarThreshold(Tested, ear, Transducer::Bone, frequency, step)
            : std::nullopt;
    if (kind == Transducer::Bone) {
        const std::int16_t air = Written(
            Expected::EarThreshold(Tested, ear, Transducer::Earphone, frequency, step), Transducer::Earphone);
        answer.MaskingNeeded = RuleBook::BoneNeedsMasking(air, *unmasked.Level, Settings);
    } else {
        const std::optional<std::int16_t> otherBone =
            frequency <= HighestBoneFrequency
                ? std::optional(Written(Expected::EarThreshold(Tested, other, Transducer::Bone, frequency, step),
                                        Transducer::Bone))
                : std::nullopt;
        answer.MaskingNeeded =
            RuleBook::AirNeedsMasking(*unmasked.Level, otherBone,
                                      Written(otherAir, Transducer::Earphone), kind, Settings);
    }
    // A dilemma where even inserts, the least crossing noise, would over-mask from the start.
    answer.Dilemma = answer.MaskingNeeded && otherAir && testBone &&
                     RuleBook::Dilemma(*otherAir, *testBone, kind, Transducer::Insert, frequency,
                                       Settings);
    return answer;
}

RuleBook::Reference ReferenceOf(const AudiogramPoint& Point, const Answer& Should) {
    const bool ownEar = Point.Masking.has_value() || Should.MaskingNeeded;
    return {Should.MaskingNeeded, Should.Dilemma, ownEar ? Should.EarThreshold : Should.Unmasked,
            Expected::MaximumLevel(Point.Transducer)};
}

std::vector<PointPlace> RequiredPlaces(const Patient& Tested, const CoachSettings& Settings) {
    const auto air = [&](std::int16_t Ear, std::int16_t Frequency) -> std::optional<std::int16_t> {
        return Written(Expected::EarThreshold(Tested, Ear, Transducer::Earphone, Frequency, 5),
                       Transducer::Earphone);
    };
    std::vector<PointPlace> places;
    for (const RuleBook::Place& place : RuleBook::RequiredPlaces(air, Settings)) {
        places.push_back(
            {place.Ear, place.Bone ? Conduction::Bone : Conduction::Air, place.Frequency});
    }
    return places;
}

Result Check(const TraineeAudiogram& Audiogram, const Patient& Tested, bool ShowValues,
             const CoachSettings& Settings) {
    Result result;
    result.ValuesShown = ShowValues;
    for (const AudiogramPoint& point : Audiogram.Points()) {
        const Answer expected = Expect(Tested, point, Settings);
        const RuleBook::Graded graded =
            RuleBook::GradePoint(point.Level, point.Responded, point.Masking.has_value(),
                                 ReferenceOf(point, expected), ShowValues);
        PointMark mark{point, graded.Mark, std::nullopt, graded.Why};
        if (ShowValues) {
            mark.Values = expected;
        }
        Count(result.Ears.at(static_cast<std::size_t>(point.Ear)), mark.Grade);
        result.Points.push_back(std::move(mark));
    }
    for (const PointPlace& place : RequiredPlaces(Tested, Settings)) {
        if (Audiogram.Find(place) == nullptr) {
            result.Missing.push_back(place);
            ++result.Ears.at(static_cast<std::size_t>(place.Ear)).Missing;
        }
    }
    return result;
}

std::optional<int> Accuracy(const Result& Check) {
    double earned = 0;
    int counted = 0;
    for (const EarSummary& ear : Check.Ears) {
        earned += ear.Correct + 0.5 * ear.Close;
        counted += ear.Correct + ear.Close + ear.Wrong + ear.MaskingNeeded + ear.Missing;
    }
    if (counted == 0) {
        return std::nullopt;
    }
    return static_cast<int>(std::lround(100.0 * earned / counted));
}

} // namespace AudiogramCheck
