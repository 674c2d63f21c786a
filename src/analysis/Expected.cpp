// Expected thresholds: the patient's own decision, level by level up the dial.
#include "analysis/Expected.h"

#include "base/Int16Arithmetic.h"

#include <stdexcept>

namespace Expected {

namespace {

constexpr std::int16_t LowestLevel = -10;

// Every draw at the middle of [0, 1): the jitter of each ear is exactly zero.
class NoJitter final : public RandomSource {
public:
    float NextUniform() override { return 0.5f; }
};

void CheckTest(::Ear Ear, Transducer Kind, std::int16_t Step) {
    if (Ear != ::Ear::Left && Ear != ::Ear::Right) {
        throw std::invalid_argument("ear must be 0 (left) or 1 (right)");
    }
    if (Kind != Transducer::Earphone && Kind != Transducer::Insert && Kind != Transducer::Bone) {
        throw std::invalid_argument("unknown transducer");
    }
    if (Step < 1) {
        throw std::invalid_argument("level step must be at least 1 dB");
    }
}

std::int16_t RouteOf(Transducer Kind, ::Ear Ear) {
    return static_cast<std::int16_t>(2 * static_cast<std::int16_t>(Kind) + Index(Ear));
}

// The tone on the test ear; channel 2 silent with its frequencies linked to the tone's.
StimulusState TestStimulus(::Ear Ear, Transducer Kind, std::int16_t Frequency) {
    StimulusState stimulus{};
    stimulus.Tone1 = {Frequency, RouteOf(Kind, Ear), LowestLevel, true};
    stimulus.Tone2 = {Frequency, RouteOf(Transducer::Earphone, OtherEar(Ear)), 0, false};
    stimulus.Noise = {Frequency, RouteOf(Transducer::Earphone, OtherEar(Ear)), 0, false};
    return stimulus;
}

// Presents the tone from the lowest level upwards to a copy of the patient that never jitters.
Threshold LowestAnswered(const Patient& Source, StimulusState Stimulus, Transducer Kind,
                         std::int16_t Step) {
    NoJitter noJitter;
    Patient copy = Source;
    copy.UseRandomSource(noJitter);
    float probability = 0;
    for (int level = LowestLevel; level <= MaximumLevel(Kind); level += Step) {
        Stimulus.Tone1.Level = static_cast<std::int16_t>(level);
        if (copy.GetSignalResponse(Stimulus, true, probability)) {
            return {Stimulus.Tone1.Level, EarOf(copy.GetSideHeard())};
        }
    }
    return {std::nullopt, EarOf(copy.GetSideHeard())};
}

// The test ear's own non-organic loss for the transducer.
std::int16_t NonOrganicLoss(const Patient& Source, ::Ear Ear, Transducer Kind,
                            std::int16_t Frequency) {
    const bool right = Ear == ::Ear::Right;
    if (Kind == Transducer::Bone) {
        return right ? Source.GetRboneNOHLinterpolated(Frequency)
                     : Source.GetLboneNOHLinterpolated(Frequency);
    }
    return right ? Source.GetRearphoneNOHLinterpolated(Frequency)
                 : Source.GetLearphoneNOHLinterpolated(Frequency);
}

} // namespace

std::int16_t MaximumLevel(Transducer Kind) {
    return Kind == Transducer::Bone ? 75 : 120;
}

Threshold Unmasked(const Patient& Source, ::Ear Ear, Transducer Kind, std::int16_t Frequency,
                   std::int16_t Step) {
    CheckTest(Ear, Kind, Step);
    return LowestAnswered(Source, TestStimulus(Ear, Kind, Frequency), Kind, Step);
}

Threshold Masked(const Patient& Source, ::Ear Ear, Transducer Kind, std::int16_t Frequency,
                 std::int16_t Step, Transducer NoiseTransducer, std::int16_t NoiseLevel) {
    CheckTest(Ear, Kind, Step);
    CheckTest(Ear, NoiseTransducer, Step);
    StimulusState stimulus = TestStimulus(Ear, Kind, Frequency);
    stimulus.Noise = {Frequency, RouteOf(NoiseTransducer, OtherEar(Ear)), NoiseLevel, true};
    return LowestAnswered(Source, stimulus, Kind, Step);
}

std::optional<std::int16_t> EarThreshold(const Patient& Source, ::Ear Ear, Transducer Kind,
                                         std::int16_t Frequency, std::int16_t Step) {
    CheckTest(Ear, Kind, Step);
    StimulusState stimulus = TestStimulus(Ear, Kind, Frequency);
    const std::int16_t loss = NonOrganicLoss(Source, Ear, Kind, Frequency);
    const bool right = Ear == ::Ear::Right;
    // The decision's own stages for the test ear alone: no masker, no jitter, the ear's own
    // non-organic loss, an ascending approach.
    for (int level = LowestLevel; level <= MaximumLevel(Kind); level += Step) {
        stimulus.Tone1.Level = static_cast<std::int16_t>(level);
        const CochlearLevels cochlea = Source.ComputeCochlearLevels(stimulus);
        const MaskingComponents m = Source.ComputeMaskingComponents(stimulus, cochlea);
        const std::int16_t threshold =
            right ? Patient::SumLevelsPower(m.QuietRight, m.PeripheralRight, m.CentralRight)
                  : Patient::SumLevelsPower(m.QuietLeft, m.PeripheralLeft, m.CentralLeft);
        const std::int16_t tone = right ? cochlea.ToneRight : cochlea.ToneLeft;
        const float x = static_cast<float>(Int16Arithmetic::Subtract(tone, threshold)) - loss;
        if (Source.EarProbability(Frequency, true, Index(Ear), x) > 0.5) {
            return stimulus.Tone1.Level;
        }
    }
    return std::nullopt;
}

} // namespace Expected
