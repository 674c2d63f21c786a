#pragma once

#include "analysis/Expected.h"
#include "rulebook/CoachSettings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The rule book: how a clinician decides, from the thresholds in hand, when to mask, how to
// mask, what a threshold is, which places an audiogram needs and what a stored point is graded
// against. The check applies it to the thresholds the patient shows; the coach applies it to
// what the trainee had measured at the time. Levels are dial levels in dB HL.
namespace RuleBook {

using Transducer = Expected::Transducer;

// A threshold as a clinician writes it: an ear that answers nothing up to the audiometer's
// maximum counts as one a step above it.
std::int16_t Written(std::optional<std::int16_t> Threshold, Transducer Kind);

// When to mask.
// Air: the test ear's unmasked air level less the other ear's bone threshold (its air threshold
// where its bone threshold is not known) reaches the interaural attenuation of the transducer.
// Without either threshold of the other ear nothing says so.
bool AirNeedsMasking(std::int16_t UnmaskedAir, std::optional<std::int16_t> OtherBone,
                     std::optional<std::int16_t> OtherAir, Transducer Test,
                     const CoachSettings& Settings);
// Bone: the test ear's air threshold exceeds its unmasked bone level by more than the air-bone
// gap.
bool BoneNeedsMasking(std::optional<std::int16_t> Air, std::int16_t UnmaskedBone,
                      const CoachSettings& Settings);

// How to mask.
// The first noise accepted: from the other ear's air threshold plus 10 dB up to that level plus
// the occlusion effect (bone tests at the low frequencies) and the tolerance.
struct NoiseRange {
    std::int16_t Lowest;
    std::int16_t Highest;
    std::int16_t Occlusion; // dB of occlusion effect counted in
};
NoiseRange InitialNoise(std::int16_t OtherAir, Transducer Test, Transducer Masker,
                        std::int16_t Frequency, const CoachSettings& Settings);
// The noise that crosses the head to the test ear.
int CrossedNoise(std::int16_t Noise, Transducer Masker, const CoachSettings& Settings);
// The noise masks the ear under test: what crosses reaches its bone threshold.
bool OverMasks(std::int16_t Noise, Transducer Masker, std::int16_t TestBone,
               const CoachSettings& Settings);
// A masking dilemma: the first noise needed already over-masks.
bool Dilemma(std::int16_t OtherAir, std::int16_t TestBone, Transducer Test, Transducer Masker,
             std::int16_t Frequency, const CoachSettings& Settings);
// A masked threshold on the plateau: within PlateauRise of the ear's threshold.
bool OnPlateau(std::int16_t Masked, std::int16_t EarThreshold, const CoachSettings& Settings);

// Signs of a non-organic loss, for which a clinician runs a Stenger test.
// An absent shadow curve: no answer, unmasked, to a tone through Test at Level that reaches the
// other ear's bone threshold across the head.
bool AbsentShadow(std::int16_t Level, Transducer Test, std::int16_t OtherBone,
                  const CoachSettings& Settings);
// A 1000-Hz retest that differs from the first threshold by more than the settings allow.
bool RetestDisagrees(std::int16_t First, std::int16_t Again, const CoachSettings& Settings);

// What a threshold is: at least MinimumAnswers answers, on at least half of the ascending
// presentations at the level.
bool MeetsCriterion(int Answers, int Ascending, const CoachSettings& Settings);

// Which places an audiogram needs: air at the octaves and bone at the octaves between, in both
// ears, and the half octaves where the air thresholds either side differ by HalfOctaveGap or
// more. AirThreshold gives an ear's air threshold at a frequency, empty where it is not known; an
// ear that answers nothing counts as one above the audiometer's maximum.
struct Place {
    ::Ear Ear;
    bool Bone;
    std::int16_t Frequency;

    bool operator==(const Place&) const = default;
};
using AirThresholds = std::function<std::optional<std::int16_t>(::Ear Ear,
                                                                 std::int16_t Frequency)>;
std::vector<Place> RequiredPlaces(const AirThresholds& AirThreshold,
                                  const CoachSettings& Settings);
// Whether a half octave is required between thresholds Below and Above.
bool HalfOctaveNeeded(std::optional<std::int16_t> Below, std::optional<std::int16_t> Above,
                      const CoachSettings& Settings);

// What a stored point is graded against, from what the patient shows at its place.
struct Reference {
    bool MaskingNeeded = false; // by the rules above
    bool Dilemma = false;       // masking is needed and no noise finds the ear's threshold
    // Where the point should be: the ear's own threshold for a masked point or where masking is
    // needed, the unmasked answer otherwise. Empty: nothing answers up to the maximum.
    std::optional<std::int16_t> Level;
    std::int16_t Maximum = 120; // the audiometer's maximum for the transducer
    bool OwnThreshold = false;  // Level is the ear's own threshold, not the unmasked answer

    bool operator==(const Reference&) const = default;
};

enum class Grade : std::int16_t {
    Correct,       // within 5 dB; no response where nothing answers, stored at the maximum
    Close,         // within 10 dB
    Wrong,         // further off, or a response or no response the ear does not give
    MaskingNeeded, // stored unmasked where the rules say mask
    Dilemma,       // in a masking dilemma, where no masking finds the ear's threshold
};

inline constexpr std::int16_t CorrectWithin = 5;
inline constexpr std::int16_t CloseWithin = 10;

struct Graded {
    Grade Mark = Grade::Wrong;
    // Why a point is not correct, in words for the trainee; the values only when they may show.
    std::string Why;
};
Graded GradePoint(std::int16_t Level, bool Responded, bool Masked, const Reference& Should,
                  bool ShowValues);

} // namespace RuleBook
