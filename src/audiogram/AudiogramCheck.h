#pragma once

#include "audiogram/TraineeAudiogram.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Patient;

// A recorded audiogram judged against what the patient should show (the analysis's expected
// thresholds, in the dial steps the point was found with: 5 dB, or 1 dB for a level off that grid).
namespace AudiogramCheck {

inline constexpr std::int16_t CorrectWithin = 5; // dB from the ear threshold
inline constexpr std::int16_t CloseWithin = 10;

enum class Mark : std::int16_t {
    Correct,      // within 5 dB; without a response: the ear answers nothing at that level
    Close,        // within 10 dB
    Wrong,        // further off, or a response the ear cannot give
    MaskingNeeded // stored unmasked where only masking finds the ear threshold
};

// What the patient should show at a point.
struct Answer {
    std::optional<std::int16_t> EarThreshold; // empty: the ear answers nothing on the dial
    std::optional<std::int16_t> Unmasked;     // what the patient answers without masking
    bool MaskingNeeded = false;

    bool operator==(const Answer&) const = default;
};

struct PointMark {
    AudiogramPoint Point;
    Mark Grade = Mark::Wrong;
    std::optional<Answer> Values; // what the patient should show; only where it may be shown

    bool operator==(const PointMark&) const = default;
};

struct EarSummary {
    std::int16_t Correct = 0;
    std::int16_t Close = 0;
    std::int16_t Wrong = 0;
    std::int16_t MaskingNeeded = 0;
    std::int16_t Missing = 0;

    bool operator==(const EarSummary&) const = default;
};

struct Result {
    std::vector<PointMark> Points; // in the audiogram's order
    std::vector<PointPlace> Missing;
    std::array<EarSummary, 2> Ears; // left, right
    bool ValuesShown = false;
};

// The places every audiogram should fill: air 250 to 8000 Hz, bone 500 to 4000 Hz, both ears.
std::vector<PointPlace> RequiredPlaces();

// The mark of one point against what the ear should show.
Mark Grade(const AudiogramPoint& Point, const Answer& Should);

// Judges every point, lists the required places without one, and counts per ear. ShowValues
// decides whether the result holds the expected values or only the marks.
Result Check(const TraineeAudiogram& Audiogram, const Patient& Tested, bool ShowValues);

} // namespace AudiogramCheck
