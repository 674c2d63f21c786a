// What reaches each cochlea, and the three threshold components of each ear.
#include "patient/Int16Arithmetic.h"
#include "patient/Patient.h"

#include "database/modCommon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Int16Arithmetic;

namespace {

// Level of a source that is not sounding, at either cochlea.
constexpr std::int16_t SilentLevel = -100;

} // namespace

bool Patient::IsSignalAirConducted(const StimulusState& Stimulus) {
    return Stimulus.Tone1.Route >= 0 && Stimulus.Tone1.Route <= 3;
}

bool Patient::IsMaskerAirConducted(const StimulusState& Stimulus) {
    return Stimulus.Noise.Route >= 0 && Stimulus.Noise.Route <= 3;
}

Patient::Transmission Patient::RouteTransmission(std::int16_t Route, GridPoint Point) const {
    // Indexed by route = transducer x 2 + ear: the paths to the left and to the right cochlea.
    using Path = const FrequencyArray<std::int16_t> Patient::*;
    static constexpr std::array<std::array<Path, 2>, 6> Paths{{
        {&Patient::m_LearphoneToL, &Patient::m_LearphoneToR},
        {&Patient::m_RearphoneToL, &Patient::m_RearphoneToR},
        {&Patient::m_LinsertToL, &Patient::m_LinsertToR},
        {&Patient::m_RinsertToL, &Patient::m_RinsertToR},
        {&Patient::m_LboneToL, &Patient::m_LboneToR},
        {&Patient::m_RboneToL, &Patient::m_RboneToR},
    }};
    if (Route < 0 || Route >= static_cast<std::int16_t>(Paths.size())) {
        throw std::out_of_range("route " + std::to_string(Route) + " outside 0..5");
    }
    const auto& paths = Paths[static_cast<std::size_t>(Route)];
    return {Interpolate(this->*paths[0], Point), Interpolate(this->*paths[1], Point)};
}

CochlearLevels Patient::ComputeCochlearLevels(const StimulusState& Stimulus) const {
    const auto atCochleae = [this](const StimulusSource& Source) -> Transmission {
        if (!Source.Present) {
            return {SilentLevel, SilentLevel};
        }
        const Transmission path = RouteTransmission(Source.Route, PointOf(Source.Frequency));
        return {Subtract(Source.Level, path.ToLeft), Subtract(Source.Level, path.ToRight)};
    };

    const Transmission tone1 = atCochleae(Stimulus.Tone1);
    const Transmission tone2 = atCochleae(Stimulus.Tone2);
    CochlearLevels levels{};
    levels.ToneLeft = SumLevelsAmplitude(tone1.ToLeft, tone2.ToLeft);
    levels.ToneRight = SumLevelsAmplitude(tone1.ToRight, tone2.ToRight);

    if (Stimulus.Noise.Present) {
        const Transmission noise = atCochleae(Stimulus.Noise);
        // The noise's distance from the tone is always reckoned against the channel 1 frequency.
        const std::int16_t toneFrequency = Stimulus.Tone1.Frequency;
        const std::int16_t noiseFrequency = Stimulus.Noise.Frequency;
        levels.NoiseLeft = Subtract(
            noise.ToLeft, OffFrequencyAttenuation(levels.ToneLeft, toneFrequency, noiseFrequency));
        levels.NoiseRight =
            Subtract(noise.ToRight,
                     OffFrequencyAttenuation(levels.ToneRight, toneFrequency, noiseFrequency));
    } else {
        levels.NoiseLeft = SilentLevel;
        levels.NoiseRight = SilentLevel;
    }
    return levels;
}

std::int16_t Patient::CentralShift(std::int16_t Noise, std::int16_t AbsThresh,
                                   std::int16_t RelCentMaskThresh, std::int16_t RelThreshMasker,
                                   float Slope) const {
    const std::int16_t aboveOnset =
        Subtract(Noise, Add(Add(AbsThresh, RelCentMaskThresh), RelThreshMasker));
    const float shift = static_cast<float>(aboveOnset) * Slope;
    return RoundHalfEven(shift);
}

MaskingComponents Patient::ComputeMaskingComponents(const StimulusState& Stimulus,
                                                    const CochlearLevels& Levels) const {
    // Every parameter is taken at the noise frequency, whether the noise sounds or not.
    const GridPoint f = PointOf(Stimulus.Noise.Frequency);
    const std::int16_t absLeft = Interpolate(m_LabsThreshSignal, f);
    const std::int16_t absRight = Interpolate(m_RabsThreshSignal, f);
    const std::int16_t relLeft = Interpolate(m_LrelThreshMasker, f);
    const std::int16_t relRight = Interpolate(m_RrelThreshMasker, f);
    const std::int16_t effLeft = Interpolate(m_LeffMasker, f);
    const std::int16_t effRight = Interpolate(m_ReffMasker, f);

    // Central masking of one ear is driven by the noise at the other cochlea.
    const std::int16_t shiftFromLeftNoise =
        CentralShift(Levels.NoiseLeft, absLeft, Interpolate(m_LrelCentMaskThresh, f), relLeft,
                     Interpolate(m_LcentMaskSlope, f));
    const std::int16_t shiftFromRightNoise =
        CentralShift(Levels.NoiseRight, absRight, Interpolate(m_RrelCentMaskThresh, f), relRight,
                     Interpolate(m_RcentMaskSlope, f));

    MaskingComponents components{};
    components.QuietLeft = absLeft;
    components.QuietRight = absRight;
    components.PeripheralLeft = Subtract(Levels.NoiseLeft, Add(effLeft, relLeft));
    components.PeripheralRight = Subtract(Levels.NoiseRight, Add(effRight, relRight));
    components.CentralLeft = Add(shiftFromRightNoise, Add(Add(absLeft, effLeft), relLeft));
    components.CentralRight = Add(shiftFromLeftNoise, Add(Add(absRight, effRight), relRight));
    return components;
}

std::int16_t Patient::SumLevelsAmplitude(std::int16_t A, std::int16_t B) {
    const float s = HoldAsSingle(std::pow(10.0, B / 20.0) + std::pow(10.0, A / 20.0));
    const float t = modCommon::Log10(s);
    const float level = 20 * t;
    return Floor(level);
}

std::int16_t Patient::SumLevelsPower(std::int16_t A, std::int16_t B, std::int16_t C) {
    const float s = HoldAsSingle(std::pow(10.0, A / 10.0) + std::pow(10.0, B / 10.0) +
                                 std::pow(10.0, C / 10.0));
    const double level = 10.0 * std::log(static_cast<double>(s)) / std::log(10.0);
    return Floor(level);
}

std::int16_t Patient::OffFrequencyAttenuation(std::int16_t Level, std::int16_t ToneFrequency,
                                              std::int16_t NoiseFrequency) {
    // The slope below the tone is set by the tone's own level, limited to 20..80 dB.
    const std::int16_t limited = std::clamp<std::int16_t>(Level, 20, 80);
    const float ratio = HoldAsSingle(static_cast<double>(NoiseFrequency) / ToneFrequency);
    if (ratio < 1) {
        const float inverse = 1 / ratio;
        const float octaves = modCommon::Log2(inverse);
        return RoundHalfEven((62.5 - 0.75 * limited) * octaves);
    }
    if (ratio > 1) {
        const float octaves = modCommon::Log2(ratio);
        return RoundHalfEven(100 * octaves);
    }
    return 0;
}
