#pragma once

#include "analysis/Vocabulary.h"
#include "patient/Patient.h"

#include <cstdint>
#include <optional>
#include <vector>

// What a careful tester should find on a virtual patient, worked out from the patient's own
// response decision. Every decision is made on a private copy of the patient that draws a constant
// 0.5 (no jitter) with an ascending approach, so analysing never draws from the program's random
// sequence and never changes the patient passed in, its decision state included.
//
// Levels run over the dial's range of channel 1: from -10 upwards in steps of Step (1 or 5) to
// the transducer's maximum (75 for bone, 120 otherwise). The noise's centre frequency, and the
// channel 2 tone's, is the test frequency, as on the console with frequencies linked, also when
// the noise is silent. An ear that is neither, a Step below 1 or an unknown transducer
// throws std::invalid_argument.
namespace Expected {

struct Threshold {
    std::optional<std::int16_t> Level;
    // The side of the answer at Level; when nothing was answered, the side of the decision at the
    // highest level tried (the maximum, for steps of 1 and 5).
    ::Ear SideHeard;
};

// Lowest dial level, channel 2 silent, that the patient answers.
Threshold Unmasked(const Patient&, ::Ear Ear, Transducer, std::int16_t Frequency,
                   std::int16_t Step);
// Lowest dial level that the test ear alone answers (what perfect masking would show).
std::optional<std::int16_t> EarThreshold(const Patient&, ::Ear Ear, Transducer,
                                         std::int16_t Frequency, std::int16_t Step);
// Lowest dial level answered with narrow-band noise at NoiseLevel on the other ear.
Threshold Masked(const Patient&, ::Ear Ear, Transducer, std::int16_t Frequency,
                 std::int16_t Step, Transducer NoiseTransducer, std::int16_t NoiseLevel);

// Whether only masking finds the ear threshold of a test: the unmasked threshold differs from it,
// or the unmasked answer came from the other ear.
bool MaskingNeeded(::Ear Ear, const Threshold& Unmasked,
                   const std::optional<std::int16_t>& EarThreshold);

// Highest dial level of channel 1 for a transducer.
std::int16_t MaximumLevel(Transducer);

// The masked threshold against the noise level on the other ear, and its plateau.
struct MaskingPoint {
    std::int16_t NoiseLevel;
    Threshold Masked;
};
struct MaskingFunction {
    Transducer NoiseTransducer;
    std::vector<MaskingPoint> Points; // noise from -10 to 120 dB in 5-dB steps
    // Lowest noise level at which the test ear answers the masked threshold, at the ear
    // threshold or within CentralMaskingAllowance over it (or, for an ear that answers nothing,
    // at which nothing is answered).
    std::optional<std::int16_t> MinimumMasking;
    // First noise level above the minimum masking at which the masked threshold rises more than
    // CentralMaskingAllowance above the ear threshold; empty when none does up to 120 dB.
    std::optional<std::int16_t> OverMasking;
    // From the minimum masking to the over-masking, or to the end of the noise range (125 dB,
    // the step after the last level) when nothing over-masks; empty without a minimum masking.
    std::optional<std::int16_t> PlateauWidth;
};

// How far the masked threshold may rise over a plateau, as a clinician reads one: noise on the
// other ear raises the test ear's threshold by about 5 dB through central masking alone.
inline constexpr std::int16_t CentralMaskingAllowance = 5;

inline constexpr std::int16_t LowestNoise = -10;
inline constexpr std::int16_t HighestNoise = 120;
inline constexpr std::int16_t NoiseStep = 5;

// Masked thresholds for every noise level of the range, through the earphone on the other ear
// (the insert for insert tests), with the plateau named.
MaskingFunction Masking(const Patient&, ::Ear Ear, Transducer, std::int16_t Frequency,
                        std::int16_t Step);

// One test of the audiogram: an ear, a transducer and a grid frequency.
struct TestPoint {
    ::Ear Ear;
    Expected::Transducer Transducer;
    std::int16_t Frequency;
    Threshold Unmasked;
    std::optional<std::int16_t> EarThreshold;
    // The unmasked threshold differs from the ear threshold, or its answer came from the other
    // ear: only masking finds the ear threshold.
    bool MaskingNeeded;
    std::optional<MaskingFunction> Masking; // present where masking is needed
};

struct AudiogramData {
    std::int16_t Step;
    std::vector<TestPoint> Points; // by ear (left first), transducer, then frequency

    // The point of a test, or nullptr when the audiogram has none (bone above 4000 Hz).
    const TestPoint* Find(::Ear Ear, Transducer, std::int16_t Frequency) const;
};

// Frequencies tested with a transducer: the eight grid frequencies, bone up to 4000 Hz.
std::vector<std::int16_t> AudiogramFrequencies(Transducer);

// Both ears, the three transducers and their frequencies, with levels in steps of Step.
AudiogramData Audiogram(const Patient&, std::int16_t Step = 5);

} // namespace Expected
