#pragma once

#include "analysis/Expected.h"

#include <array>
#include <cstdint>
#include <vector>

// The textbook values the coach judges a procedure by, named so that a tutor's variant is one
// changed field rather than a changed rule.
struct CoachSettings {
    // Threshold search, modified Hughson-Westlake.
    std::int16_t StepDownAfterResponse = 10; // dB
    std::int16_t StepUpAfterNoResponse = 5;  // dB
    // A threshold is answered on at least AnswersNeeded of OfAscending ascending presentations,
    // with no answer ThresholdBelow dB lower.
    std::int16_t AnswersNeeded = 2;
    std::int16_t OfAscending = 3;
    std::int16_t ThresholdBelow = 5;
    // Presentation timing, in ms.
    std::int64_t ShortestPresentation = 1000;
    std::int64_t LongestPresentation = 2000;
    // This many intervals in a row between presentations, all within EvenWithin ms of each other,
    // form a rhythm the patient can follow.
    std::int16_t EvenIntervals = 3;
    std::int64_t EvenWithin = 100;

    // Order of air conduction: up from 1000 Hz, 1000 Hz again, then down.
    std::vector<std::int16_t> UpwardOrder{1000, 2000, 3000, 4000, 6000, 8000};
    std::vector<std::int16_t> DownwardOrder{1000, 500, 250};
    std::int16_t RetestWithin = 5; // dB between the first 1000-Hz threshold and its retest
    // Half-octave frequencies are tested when their neighbours differ by this much.
    struct HalfOctave {
        std::int16_t Frequency;
        std::int16_t Below;
        std::int16_t Above;
    };
    std::vector<HalfOctave> HalfOctaves{{3000, 2000, 4000}, {6000, 4000, 8000}};
    std::int16_t HalfOctaveGap = 20;
    // The ear whose 1000-Hz threshold is this much lower is the better ear.
    std::int16_t BetterEarMargin = 10;

    // Masking.
    std::int16_t EarphoneAttenuation = 40; // interaural attenuation, dB
    std::int16_t InsertAttenuation = 55;
    std::int16_t AirBoneGap = 10;        // bone is masked above this gap
    std::int16_t InitialNoiseAbove = 10; // over the other ear's air threshold
    std::int16_t InitialNoiseTolerance = 5;
    std::array<std::int16_t, 2> NoiseSteps{5, 10};
    std::int16_t PlateauWidth = 15; // dB of noise over which the threshold stays put

    // Stenger test, suggested from this difference between the ears' air thresholds.
    std::int16_t StengerDifference = 20;

    // Interaural attenuation of a transducer; a bone vibrator reaches both cochleas alike.
    std::int16_t Attenuation(Expected::Transducer Transducer) const;
};
