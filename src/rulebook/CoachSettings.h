#pragma once

#include "analysis/Expected.h"

#include <array>
#include <cstdint>
#include <vector>

// The textbook values the rule book judges by, in one place, so that a tutor's variant is one
// changed field rather than a changed rule. Each group names the procedure it follows; the rule
// book's sources (Rules.h) cite them for the tutor.
struct CoachSettings {
    // Threshold search, modified Hughson-Westlake (ASHA 2005; ANSI S3.21).
    std::int16_t StepDownAfterResponse = 10; // dB
    std::int16_t StepUpAfterNoResponse = 5;  // dB
    // The threshold is the lowest level answered on at least half of the ascending presentations
    // at that level, with at least MinimumAnswers answers; a level ThresholdBelow dB lower was
    // presented without an answer.
    std::int16_t MinimumAnswers = 2;
    std::int16_t ThresholdBelow = 5;
    // Presentation timing, in ms (ASHA 2005: 1 to 2 s).
    std::int64_t ShortestPresentation = 1000;
    std::int64_t LongestPresentation = 2000;
    // This many intervals in a row between presentations, all within EvenWithin ms of each other,
    // form a rhythm the patient can follow.
    std::int16_t EvenIntervals = 3;
    std::int64_t EvenWithin = 100;

    // Order of air conduction (BSA 2018): up from 1000 Hz, 1000 Hz again in the first ear tested,
    // then down.
    std::vector<std::int16_t> UpwardOrder{1000, 2000, 3000, 4000, 6000, 8000};
    std::vector<std::int16_t> DownwardOrder{1000, 500, 250};
    std::int16_t RetestWithin = 5; // dB between the first 1000-Hz threshold and its retest
    // Half-octave frequencies are tested where their neighbours differ by HalfOctaveGap or more.
    struct HalfOctave {
        std::int16_t Frequency;
        std::int16_t Below;
        std::int16_t Above;
    };
    std::vector<HalfOctave> HalfOctaves{
        {750, 500, 1000}, {1500, 1000, 2000}, {3000, 2000, 4000}, {6000, 4000, 8000}};
    std::int16_t HalfOctaveGap = 20;
    // The places every audiogram fills: air at the octaves, bone at the octaves between.
    std::vector<std::int16_t> AirOctaves{250, 500, 1000, 2000, 4000, 8000};
    std::vector<std::int16_t> BoneOctaves{500, 1000, 2000, 4000};
    // The ear whose 1000-Hz threshold is this much lower is the better ear.
    std::int16_t BetterEarMargin = 10;

    // A value in dB for each transducer.
    struct PerTransducer {
        std::int16_t Earphone;
        std::int16_t Insert;
        std::int16_t Bone;

        std::int16_t Of(Expected::Transducer Transducer) const;
    };

    // When to mask (Katz; Martin & Clark): the least interaural attenuation of each transducer;
    // a bone vibrator reaches both cochleas alike.
    PerTransducer Attenuation{40, 55, 0};
    std::int16_t AirBoneGap = 10; // bone is masked above this gap
    // How to mask, the plateau method (Hood; Katz). The first noise is the other ear's air
    // threshold plus InitialNoiseAbove, and, for bone at the low frequencies, the occlusion effect
    // of the covered ear; the level with or without the occlusion effect is accepted, up to
    // InitialNoiseTolerance above it.
    std::int16_t InitialNoiseAbove = 10;
    std::int16_t InitialNoiseTolerance = 5;
    struct Occlusion {
        std::int16_t Frequency;
        std::int16_t Earphone; // dB, under a supra-aural earphone
        std::int16_t Insert;   // dB, under a deeply seated insert
    };
    std::vector<Occlusion> OcclusionEffect{{250, 15, 10}, {500, 15, 10}, {1000, 10, 0}};
    std::array<std::int16_t, 2> NoiseSteps{5, 10};
    // A plateau: the masked threshold stays within PlateauRise of the ear's threshold while the
    // noise rises by PlateauWidth; central masking's small rise belongs to it.
    std::int16_t PlateauWidth = 15;
    std::int16_t PlateauRise = Expected::CentralMaskingAllowance;

    // Stenger test: required where the session shows a sign of a non-organic loss (an absent
    // shadow curve, or a 1000-Hz retest off by more than StengerRetestDifference); suggested
    // where the ears' air thresholds differ by StengerDifference.
    std::int16_t StengerDifference = 20;
    std::int16_t StengerRetestDifference = 10;
    // A shadow curve is absent where an ear gives no answer, unmasked, to a tone that reaches the
    // other ear's bone threshold across the head by the head's average attenuation (Chaiklin
    // 1967; Killion et al. 1985; Sklare & Denenberg 1987: about 60 dB under earphones, 80 dB with
    // inserts; 10 dB at most by bone).
    PerTransducer ShadowAttenuation{60, 80, 10};

    // The occlusion effect that noise through Masker adds to bone masking at Frequency.
    std::int16_t OcclusionOf(Expected::Transducer Masker, std::int16_t Frequency) const;
};
