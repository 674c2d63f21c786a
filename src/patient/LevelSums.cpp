/*
 * Converts between dB levels and linear amplitude or power so that levels can be added, then
 * floors each sum back to whole dB. Each sum is rounded to float before its logarithm is taken.
 * Tables builds its amplitude, power and silence-sum tables from these same functions.
 */
#include "patient/LevelSums.h"

#include "patient/Logarithms.h"
#include "base/Int16Arithmetic.h"

#include <cmath>

using namespace Int16Arithmetic;

namespace LevelSums {
namespace {

constexpr std::int16_t SilentLevel = -100;

} // namespace

double Amplitude(std::int16_t Level) {
    return std::pow(10.0, Level / 20.0);
}

double Power(std::int16_t Level) {
    return std::pow(10.0, Level / 10.0);
}

std::int16_t LevelOfAmplitudeSum(double Sum) {
    return LevelOfAmplitude(HoldAsSingle(Sum));
}

std::int16_t LevelOfAmplitude(float Sum) {
    const float t = Logarithms::Log10(Sum);
    const float level = 20 * t;
    return Floor(level);
}

std::int16_t LevelOfPowerSum(double Sum) {
    return LevelOfPower(HoldAsSingle(Sum));
}

std::int16_t LevelOfPower(float Sum) {
    // Computed in double as a ratio of natural logarithms, unlike the float Log10 path used for
    // amplitudes.
    return Floor(10.0 * std::log(static_cast<double>(Sum)) / std::log(10.0));
}

std::int16_t WithSilence(std::int16_t Level) {
    // The level of a tone summed with a silent -100 dB partner, as an absent second tone
    // contributes in ComputeCochlearLevels.
    return LevelOfAmplitudeSum(Amplitude(SilentLevel) + Amplitude(Level));
}

Tables::Tables()
    : m_Amplitudes(LevelSums::Amplitude), m_Powers(LevelSums::Power),
      m_SilenceSums(LevelSums::WithSilence) {}

} // namespace LevelSums
