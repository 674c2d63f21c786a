// What reaches each cochlea, and the three threshold components of each ear.
#include "patient/DecisionSteps.h"
#include "base/Int16Arithmetic.h"
#include "patient/LevelSums.h"
#include "patient/Patient.h"

#include "patient/Logarithms.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Int16Arithmetic;

namespace {

// Level of a source that is not sounding, at either cochlea.
constexpr std::int16_t SilentLevel = -100;

} // namespace

// Always throws; the message carries the rejected route.
void Patient::RouteOutOfRange(std::int16_t Route) {
    throw std::out_of_range("route " + std::to_string(Route) + " outside 0..5");
}

// PathsOf yields member pointers to the route's left and right transmission arrays, and both are
// interpolated at the same grid point.
Patient::Transmission Patient::RouteTransmission(std::int16_t Route, GridPoint Point) const {
    const RoutePaths paths = PathsOf(Route);
    return {Interpolate(this->*paths.ToLeft, Point), Interpolate(this->*paths.ToRight, Point)};
}

CochlearLevels Patient::ComputeCochlearLevels(const StimulusState& Stimulus) const {
    const auto atCochleae = [this](const StimulusSource& Source) -> Transmission {
        // An absent source still yields a level of -100 dB on each side. The later amplitude sum
        // takes it as a tiny term instead of skipping it.
        if (!Source.Present) {
            return {SilentLevel, SilentLevel};
        }
        const Transmission path = RouteTransmission(Source.Route, PointOf(Source.Frequency));
        // The level at a cochlea is the source level less that route's transmission toward it.
        return {Subtract(Source.Level, path.ToLeft), Subtract(Source.Level, path.ToRight)};
    };

    const Transmission tone1 = atCochleae(Stimulus.Tone1);
    const Transmission tone2 = atCochleae(Stimulus.Tone2);
    CochlearLevels levels{};
    // The two tones combine per ear as in-phase amplitudes, so both tones must be evaluated before
    // this step.
    levels.ToneLeft = SumLevelsAmplitude(tone1.ToLeft, tone2.ToLeft);
    levels.ToneRight = SumLevelsAmplitude(tone1.ToRight, tone2.ToRight);

    if (Stimulus.Noise.Present) {
        const Transmission noise = atCochleae(Stimulus.Noise);
        // The noise's distance from the tone is always reckoned against the channel 1 frequency.
        const std::int16_t toneFrequency = Stimulus.Tone1.Frequency;
        const std::int16_t noiseFrequency = Stimulus.Noise.Frequency;
        // The attenuation depends on the already summed tone level at the same ear, which is why
        // the tones are computed first.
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

MaskingComponents Patient::ComputeMaskingComponents(const StimulusState& Stimulus,
                                                    const CochlearLevels& Levels) const {
    // Every parameter is taken at the noise frequency, whether the noise sounds or not.
    const GridPoint f = PointOf(Stimulus.Noise.Frequency);
    // The reader passed in interpolates any parameter array at f, and MaskingFrom turns the
    // parameters into per-ear components.
    return MaskingFrom(
        Levels, ReadMaskingParameters([f](const auto& Values) { return Interpolate(Values, f); }));
}

std::int16_t Patient::SumLevelsAmplitude(std::int16_t A, std::int16_t B) {
    using namespace LevelSums;
    // Each level becomes the amplitude 10^(L/20), and the sum is floored back to dB. For example,
    // 60 and 60 give 1000 + 1000 = 2000, about 66.02 dB, which floors to 66.
    return LevelOfAmplitudeSum(Amplitude(B) + Amplitude(A));
}

std::int16_t Patient::SumLevelsPower(std::int16_t A, std::int16_t B, std::int16_t C) {
    using namespace LevelSums;
    // Each level becomes the power 10^(L/10). For example, three levels of 30 dB give 3000, about
    // 34.77 dB, which floors to 34.
    return LevelOfPowerSum(Power(A) + Power(B) + Power(C));
}

std::int16_t Patient::OffFrequencyAttenuation(std::int16_t Level, std::int16_t ToneFrequency,
                                              std::int16_t NoiseFrequency) {
    return AttenuationAt(Level, DistanceOf(ToneFrequency, NoiseFrequency));
}

Patient::NoiseDistance Patient::DistanceOf(std::int16_t ToneFrequency,
                                           std::int16_t NoiseFrequency) {
    // The ratio is rounded to float before it is compared. Octaves is log2 of the ratio or of its
    // inverse, so it is never negative. For example, tone 1000 and noise 500 give ratio 0.5 and 1
    // octave.
    const float ratio = HoldAsSingle(static_cast<double>(NoiseFrequency) / ToneFrequency);
    if (ratio < 1) {
        const float inverse = 1 / ratio;
        return {ratio, Logarithms::Log2(inverse)};
    }
    if (ratio > 1) {
        return {ratio, Logarithms::Log2(ratio)};
    }
    // Only an exact ratio of 1 gives zero octaves.
    return {ratio, 0};
}

std::int16_t Patient::AttenuationAt(std::int16_t Level, NoiseDistance Distance) {
    // The slope below the tone is set by the tone's own level, limited to 20..80 dB.
    const std::int16_t limited = std::clamp<std::int16_t>(Level, 20, 80);
    if (Distance.Ratio < 1) {
        // A noise below the tone loses (62.5 - 0.75 * level) dB per octave. For example, a tone
        // level of 50 one octave away gives 25. A level of 10 is first raised to 20 and gives
        // 47.5, which rounds half to even to 48.
        return RoundHalfEven((62.5 - 0.75 * limited) * Distance.Octaves);
    }
    if (Distance.Ratio > 1) {
        // A noise above the tone loses a flat 100 dB per octave, whatever the tone level.
        return RoundHalfEven(100 * Distance.Octaves);
    }
    return 0;
}
