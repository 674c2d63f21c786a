#pragma once

#include "audiogram/TraineeAudiogram.h"
#include "rulebook/RuleBook.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Patient;

// A recorded audiogram judged by the rule book against what the patient shows (the analysis's
// expected thresholds, in the dial steps the point was found with: 5 dB, or 1 dB for a level off
// that grid).
namespace AudiogramCheck {

inline constexpr std::int16_t CorrectWithin = RuleBook::CorrectWithin;
inline constexpr std::int16_t CloseWithin = RuleBook::CloseWithin;

using Mark = RuleBook::Grade;

// What the patient shows at a point, and the rule book's verdict on it.
struct Answer {
    std::optional<std::int16_t> EarThreshold; // empty: the ear answers nothing on the dial
    std::optional<std::int16_t> Unmasked;     // what the patient answers without masking
    // The rule book's verdict: whether a clinician masks here, from the thresholds the patient
    // shows; and a masking dilemma, where no noise finds the ear's threshold.
    bool MaskingNeeded = false;
    bool Dilemma = false;
    // The model's own account, beside the verdict: the ear that answered the unmasked tone.
    ::Ear UnmaskedHeardBy = ::Ear::Left;

    bool operator==(const Answer&) const = default;
};

struct PointMark {
    AudiogramPoint Point;
    Mark Grade = Mark::Wrong;
    std::optional<Answer> Values; // what the patient should show; only where it may be shown
    std::string Why;              // why the point is not correct; empty when it is

    bool operator==(const PointMark&) const = default;
};

struct EarSummary {
    std::int16_t Correct = 0;
    std::int16_t Close = 0;
    std::int16_t Wrong = 0;
    std::int16_t MaskingNeeded = 0;
    std::int16_t Missing = 0;
    std::int16_t Dilemma = 0;

    bool operator==(const EarSummary&) const = default;
};

struct Result {
    std::vector<PointMark> Points; // in the audiogram's order
    std::vector<PointPlace> Missing;
    std::array<EarSummary, 2> Ears; // left, right
    bool ValuesShown = false;

    const EarSummary& Of(::Ear Ear) const { return Ears[static_cast<std::size_t>(Index(Ear))]; }
};

// The rule book's verdict on a test from the thresholds the patient shows: whether a clinician
// masks there, and whether it is a masking dilemma. EarThreshold gives an ear's own threshold
// through a transducer at the test's frequency (empty: it answers nothing on the dial); Known
// tells whether an ear's bone threshold is in a clinician's hands there (where it is not, the
// other ear's air threshold stands in for its bone, as the coach does).
struct Verdict {
    bool MaskingNeeded = false;
    bool Dilemma = false;

    bool operator==(const Verdict&) const = default;
};
using EarThresholds =
    std::function<std::optional<std::int16_t>(::Ear Ear, Expected::Transducer Kind)>;
using BoneKnown = std::function<bool(::Ear Ear)>;
Verdict VerdictOn(::Ear Ear, Expected::Transducer Kind, std::int16_t Frequency,
                  std::optional<std::int16_t> Unmasked, const EarThresholds& EarThreshold,
                  const BoneKnown& Known, const CoachSettings& Settings = {});

// The verdict on a test of an expected audiogram, from the audiogram's own ear thresholds, with
// bone known where the rule book requires it.
Verdict VerdictOn(const Expected::AudiogramData& Audiogram, const Expected::TestPoint& Test,
                  const CoachSettings& Settings = {});

// What the rule book grades Point against: the ear's own threshold where the point is masked or
// the rule masks, the patient's unmasked answer otherwise.
RuleBook::Reference ReferenceOf(const AudiogramPoint& Point, const Answer& Should);

// The places the rule book requires of the patient's audiogram: the octaves, and the half
// octaves where the patient's air thresholds either side differ enough.
std::vector<PointPlace> RequiredPlaces(const Patient& Tested, const CoachSettings& Settings = {});

// Judges every point, lists the required places without one, and counts per ear. ShowValues
// decides whether the result holds the expected values or only the marks.
Result Check(const TraineeAudiogram& Audiogram, const Patient& Tested, bool ShowValues,
             const CoachSettings& Settings = {});

// The accuracy mark, 0 to 100: each required or stored point counts 1 when correct, a half when
// close, nothing otherwise, and a point in a masking dilemma not at all; empty when nothing
// counts.
std::optional<int> Accuracy(const Result& Check);

} // namespace AudiogramCheck
