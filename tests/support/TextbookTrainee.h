#pragma once

#include "audiogram/AudiogramRecorder.h"
#include "audiogram/TraineeAudiogram.h"
#include "coach/StengerTest.h"
#include "console/AudiometerMainForm.h"
#include "rulebook/CoachSettings.h"
#include "session/SessionLog.h"
#include "session/StengerRecord.h"
#include "support/FakeConsoleServices.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

#include <cstdint>
#include <optional>
#include <vector>

// A trainee who follows the rule book to the letter at the console model, all logged as the
// program logs a session: tones of 1.5 s with varied pauses; the better ear first, air up from
// 1000 Hz, 1000 Hz again in the first ear, then down, with the half octaves the rule calls for;
// bone unmasked; then masking by the plateau method wherever the rules say, with inserts in a
// dilemma and the point left unmasked where even they over-mask; and the Stenger test where the
// session shows a sign of a non-organic loss. The patient draws no jitter, so every answer follows
// from its parameters. One Slip makes it break exactly one rule, at its first occasion.
class TextbookTrainee {
public:
    using Transducer = Expected::Transducer;

    enum class Slip : std::int16_t {
        None,
        ThresholdStepOfFive,    // down 5 after a response, once
        StoreAfterOneAnswer,    // the first bone threshold stored on its first ascending answer
        ShortTone,              // the first tone held 0.5 s
        EvenPauses,             // five tones in a row after pauses of the same length
        PoorerEarFirst,         // air conduction of the poorer ear first
        FourThousandFirst,      // in the first ear, 4000 Hz before 2000 Hz
        SkipRetest,             // the first ear goes down without 1000 Hz again
        SkipHalfOctave,         // the first half octave the rule calls for left out
        LeaveAirUnmasked,       // the first air point that needs masking stored unmasked
        LeaveBoneUnmasked,      // the first bone point that needs masking stored unmasked
        NoiseTooHigh,           // the first masking noise 20 dB over the highest accepted
        NoiseStepOfFifteen,     // the first raise of a masking noise by 15 dB
        ShortPlateau,           // the first masked threshold stored after 10 dB of noise
        OverMask,               // the first bone plateau's noise raised on until it over-masks
        NoResponseBelowMaximum, // the first no response stored 10 dB below the maximum
        SkipStenger,            // no Stenger test where the session calls for one
    };

    explicit TextbookTrainee(const Patient& Tested = Patient(), Slip Slipped = Slip::None);

    Patient& Tested() { return form.CurrentPatient(); }

    // The whole audiogram and the Stenger test where it is due; the case history names the
    // better ear.
    void TestAudiogram(::Ear BetterEar);

    // Single steps at the console.
    void Tone(::Ear Ear, Transducer Kind, std::int16_t Frequency);
    void Level(std::int16_t Level);
    bool Present();
    void Store(bool Responded = true);
    // The Hughson-Westlake search from 30 dB on channel 1's ear: up 10 until an answer, then
    // down 10 after an answer and up 5 after none, until a level meets the threshold criterion;
    // a no response at the maximum. Stores the threshold and returns it (empty: no response).
    std::optional<std::int16_t> Search();
    // The plateau search from channel 1's level under noise through Masker on the other ear from
    // Noise: the tone up 5 after no answer, the noise up 5 after an answer, until the threshold
    // holds within the plateau's rise over its width; stores it.
    void MaskedSearch(Transducer Masker, std::int16_t Noise);
    // Goes through the guided Stenger test until it is done, and keeps its result.
    void RunStenger(StengerTest& Test);

    CoachSettings settings;
    TempDirectory programDirectory;
    FakeConsoleServices services{programDirectory.Path().string()};
    ScriptedUserInterface ui;
    AudiometerMainForm form{services};
    AudiogramRecorder recorder;
    SessionLog log{0.0};
    TraineeAudiogram audiogram;
    std::vector<StengerRecord> stengerTests;

private:
    class NoJitter final : public RandomSource {
    public:
        float NextUniform() override { return 0.5f; }
    };
    // An unmasked presentation left unanswered, for the shadow curve.
    struct Unanswered {
        ::Ear Ear;
        Transducer Kind;
        std::int16_t Frequency;
        std::int16_t Level;
    };

    // The first occasion of the slip: true once, then never again.
    bool Slipping(Slip Occasion);
    void NoiseLevel(std::int16_t Level);
    std::optional<std::int16_t> Threshold(::Ear Ear, Conduction Kind,
                                          std::int16_t Frequency) const;
    std::optional<std::int16_t> Written(::Ear Ear, Conduction Kind,
                                        std::int16_t Frequency) const;
    // The frequencies of the ear's points of one conduction, low to high.
    std::vector<std::int16_t> Frequencies(::Ear Ear, Conduction Kind) const;
    void AirConduction(::Ear Ear, bool FirstEar);
    void MeasureAir(::Ear Ear, std::int16_t Frequency);
    void BoneConduction(::Ear Ear);
    void MaskAir(::Ear Ear, std::int16_t Frequency);
    void MaskBone(::Ear Ear, std::int16_t Frequency);
    bool SignOfNonOrganicLoss() const;

    Slip m_Slip;
    bool m_Slipped = false;
    NoJitter m_Random;
    std::size_t m_Presentations = 0;
    std::optional<std::int16_t> m_FirstAt1000;
    std::optional<std::int16_t> m_RetestAt1000;
    std::vector<Unanswered> m_Unanswered;
};
