/*
 * Grades each point of a trainee's audiogram against what the patient model shows, and lists the
 * required places that have no point. Check walks the points in order. For each one, Expect asks
 * the analysis for the ear's own and unmasked thresholds at the step the level implies. VerdictOn
 * applies the rule book's masking rules to those thresholds, and ReferenceOf picks the level the
 * grade compares against. Grades and missing places are tallied per ear, and Accuracy turns the
 * tallies into a percentage. The second VerdictOn applies the same rules to an expected
 * audiogram's stored thresholds instead of the patient model.
 */
#include "audiogram/AudiogramCheck.h"

#include "analysis/Expected.h"

#include <algorithm>
#include <cmath>

namespace AudiogramCheck {

namespace {

using Expected::Transducer;
using RuleBook::Written;

// The step the trainee found the level with.
std::int16_t StepOf(const AudiogramPoint& Point) {
    // A level on the 5 dB grid is taken as found in 5 dB steps, and any other level as found in 1
    // dB steps: 45 gives 5, 37 gives 1, and 0 or -10 give 5.
    return Point.Level % 5 == 0 ? 5 : 1;
}


// Missing is not a grade, so Check counts it separately.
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

// True when Frequency is listed in the settings' BoneOctaves; Check and the expected-audiogram
// verdict use this to treat bone as known at that frequency.
bool BoneRequired(std::int16_t Frequency, const CoachSettings& Settings) {
    return std::find(Settings.BoneOctaves.begin(), Settings.BoneOctaves.end(), Frequency) !=
           Settings.BoneOctaves.end();
}

// What the patient shows at Point.
Answer Expect(const Patient& Tested, const AudiogramPoint& Point, const BoneKnown& Known,
              const CoachSettings& Settings) {
    // Expected thresholds are rounded to the same step the trainee used, so a level found at 37 is
    // compared against a 1 dB answer, not one snapped to 35.
    const std::int16_t step = StepOf(Point);
    const Expected::Threshold unmasked =
        Expected::Unmasked(Tested, Point.Ear, Point.Transducer, Point.Frequency, step);
    // The callback asks the patient model for any ear and transducer at this point's frequency and
    // step, so the rules see the same kind of values the trainee could find.
    const Verdict verdict = VerdictOn(
        Point.Ear, Point.Transducer, Point.Frequency, unmasked.Level,
        [&](::Ear Ear, Transducer Kind) {
            return Expected::EarThreshold(Tested, Ear, Kind, Point.Frequency, step);
        },
        Known, Settings);
    // EarThreshold is the tested ear's own threshold. Unmasked may be answered through the other
    // ear, and SideHeard records which ear that was.
    return {Expected::EarThreshold(Tested, Point.Ear, Point.Transducer, Point.Frequency, step),
            unmasked.Level, verdict.MaskingNeeded, verdict.Dilemma, unmasked.SideHeard};
}

} // namespace

Verdict VerdictOn(::Ear Ear, Transducer Kind, std::int16_t Frequency,
                  std::optional<std::int16_t> Unmasked, const EarThresholds& EarThreshold,
                  const BoneKnown& Known, const CoachSettings& Settings) {
    Verdict verdict;
    if (!Unmasked) {
        return verdict; // nothing answers unmasked: nothing for masking to isolate
    }
    const ::Ear other = OtherEar(Ear);
    // The other ear's air threshold is fetched once here and feeds both the air-conduction rule
    // and the dilemma test.
    const std::optional<std::int16_t> otherAir = EarThreshold(other, Transducer::Earphone);
    // The test ear's bone threshold is left empty where bone is not known, and then the dilemma
    // test below cannot succeed.
    const std::optional<std::int16_t> testBone =
        Known(Ear) ? EarThreshold(Ear, Transducer::Bone) : std::nullopt;
    // For a bone test, masking is decided from the test ear's own earphone threshold against the
    // unmasked bone answer.
    if (Kind == Transducer::Bone) {
        verdict.MaskingNeeded = RuleBook::BoneNeedsMasking(
            Written(EarThreshold(Ear, Transducer::Earphone), Transducer::Earphone), *Unmasked,
            Settings);
    } else {
        // For an air test, the other ear's bone threshold is passed only where it is known;
        // otherwise it is empty, and the rule book works from the other ear's air threshold, which
        // is passed as well.
        const std::optional<std::int16_t> otherBone =
            Known(other)
                ? std::optional(Written(EarThreshold(other, Transducer::Bone), Transducer::Bone))
                : std::nullopt;
        verdict.MaskingNeeded = RuleBook::AirNeedsMasking(
            *Unmasked, otherBone, Written(otherAir, Transducer::Earphone), Kind, Settings);
    }
    // A dilemma where even inserts, the least crossing noise, would over-mask from the start.
    verdict.Dilemma = verdict.MaskingNeeded && otherAir && testBone &&
                      RuleBook::Dilemma(*otherAir, *testBone, Kind, Transducer::Insert, Frequency,
                                        Settings);
    return verdict;
}

// Thresholds come from the audiogram's stored points at the test's frequency, and an absent point
// gives empty. Both ears count as having known bone exactly where the settings require bone.
Verdict VerdictOn(const Expected::AudiogramData& Audiogram, const Expected::TestPoint& Test,
                  const CoachSettings& Settings) {
    return VerdictOn(
        Test.Ear, Test.Transducer, Test.Frequency, Test.Unmasked.Level,
        [&](::Ear Ear, Transducer Kind) -> std::optional<std::int16_t> {
            const Expected::TestPoint* point = Audiogram.Find(Ear, Kind, Test.Frequency);
            return point != nullptr ? point->EarThreshold : std::nullopt;
        },
        [&](::Ear) { return BoneRequired(Test.Frequency, Settings); }, Settings);
}

// The point is graded against the ear's own threshold when it was masked or masking is needed, and
// against the unmasked answer otherwise. For example, an unmasked point where no masking is needed
// and the patient answers 25 unmasked is graded against 25.
RuleBook::Reference ReferenceOf(const AudiogramPoint& Point, const Answer& Should) {
    const bool ownEar = Point.Masking.has_value() || Should.MaskingNeeded;
    return {Should.MaskingNeeded, Should.Dilemma, ownEar ? Should.EarThreshold : Should.Unmasked,
            Expected::MaximumLevel(Point.Transducer), ownEar};
}

std::vector<PointPlace> RequiredPlaces(const Patient& Tested, const CoachSettings& Settings) {
    // Required places depend on earphone air thresholds taken in 5 dB steps, whatever step the
    // trainee used.
    const auto air = [&](::Ear Ear, std::int16_t Frequency) -> std::optional<std::int16_t> {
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
        // A clinician masks by the bone thresholds in hand: the required ones and any measured.
        const auto known = [&](::Ear Ear) {
            return BoneRequired(point.Frequency, Settings) ||
                   Audiogram.Find({Ear, Conduction::Bone, point.Frequency}) != nullptr;
        };
        const Answer expected = Expect(Tested, point, known, Settings);
        const RuleBook::Graded graded =
            RuleBook::GradePoint(point.Level, point.Responded, point.Masking.has_value(),
                                 ReferenceOf(point, expected), ShowValues);
        // The expected values are copied only when ShowValues is set, so a hidden check carries
        // marks and reasons but no patient thresholds.
        PointMark mark{point, graded.Mark, std::nullopt, graded.Why};
        if (ShowValues) {
            mark.Values = expected;
        }
        // Ears is indexed by the ear's enum value; at() throws if that value is outside the two
        // summaries.
        Count(result.Ears.at(static_cast<std::size_t>(point.Ear)), mark.Grade);
        result.Points.push_back(std::move(mark));
    }
    // A required place counts as missing only when the audiogram has no point with that ear,
    // conduction and frequency; its level and response do not matter.
    for (const PointPlace& place : RequiredPlaces(Tested, Settings)) {
        if (Audiogram.Find(place) == nullptr) {
            result.Missing.push_back(place);
            ++result.Ears.at(static_cast<std::size_t>(place.Ear)).Missing;
        }
    }
    return result;
}

// Dilemma points add nothing to either the earned or the counted total. For example, 3 correct, 1
// close, 1 wrong and 1 missing give 3.5 earned out of 6 counted, so 58.33 rounds to 58.
std::optional<int> Accuracy(const Result& Check) {
    double earned = 0;
    int counted = 0;
    for (const EarSummary& ear : Check.Ears) {
        earned += ear.Correct + 0.5 * ear.Close;
        counted += ear.Correct + ear.Close + ear.Wrong + ear.MaskingNeeded + ear.Missing;
    }
    // With nothing counted there is no mark, and this also avoids dividing by zero.
    if (counted == 0) {
        return std::nullopt;
    }
    return static_cast<int>(std::lround(100.0 * earned / counted));
}

} // namespace AudiogramCheck
