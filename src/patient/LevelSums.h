#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// The pieces of the two level sums, and exact tables of them for the levels a decision meets.
// Each table entry is the result of the very function it stands for, so a tabled value and a
// computed one are the same bits; outside a table the function is called.
namespace LevelSums {

// 10^(Level/20) and 10^(Level/10) in double precision: the terms of the amplitude and power sums.
double Amplitude(std::int16_t Level);
double Power(std::int16_t Level);

// The level of a sum of terms: held as a 32-bit float, then 20 log10 or 10 log10 of it, rounded
// down to a 16-bit integer.
std::int16_t LevelOfAmplitudeSum(double Sum);
std::int16_t LevelOfPowerSum(double Sum);
// The same once the sum is held as a 32-bit float.
std::int16_t LevelOfAmplitude(float Sum);
std::int16_t LevelOfPower(float Sum);

// Level of a tone summed in phase with silence (a source of -100 dB).
std::int16_t WithSilence(std::int16_t Level);

// Values of a function at every level from Lowest to Lowest + Size - 1.
template <typename T, int Lowest, std::size_t Size> class LevelTable {
public:
    template <typename Function> explicit LevelTable(Function F) {
        for (std::size_t i = 0; i < Size; ++i) {
            m_Values[i] = F(static_cast<std::int16_t>(Lowest + static_cast<int>(i)));
        }
    }
    bool Holds(std::int16_t Level) const {
        return static_cast<unsigned>(Level - Lowest) < static_cast<unsigned>(Size);
    }
    T operator[](std::int16_t Level) const {
        return m_Values[static_cast<std::size_t>(Level - Lowest)];
    }

private:
    std::array<T, Size> m_Values{};
};

// A level function of a positive float sum (one of LevelOfAmplitude and LevelOfPower) without its
// logarithm. The floats from 2^LowestExponent up to below 2^(HighestExponent + 1) are cut into
// slices of 2^-SliceBits octave, each narrower than 1 dB on the level's scale, so the level rises
// at most once inside a slice; each slice keeps its least float's level and the bit pattern from
// which the next level holds. The bit patterns of positive floats order like their values, and
// the level never falls as the sum grows: the logarithm's error is a fraction of a double's last
// place, while neighbouring floats lie millions of those apart.
template <std::int16_t (*LevelOf)(float), int SliceBits, int LowestExponent, int HighestExponent>
class LevelSteps {
public:
    LevelSteps() {
        for (std::uint32_t slice = 0; slice < SliceCount; ++slice) {
            const std::uint32_t least = (FirstSlice + slice) << SliceShift;
            const std::uint32_t greatest = least | ((1u << SliceShift) - 1);
            const std::int16_t level = LevelAt(least);
            const std::int16_t top = LevelAt(greatest);
            Step& step = m_Steps[slice];
            step.Level = level;
            step.Usable = top == level || top == level + 1;
            step.NextBits = top == level ? NoStep : LeastReaching(least, greatest, top);
        }
    }

    std::int16_t operator()(float Sum) const {
        const auto bits = std::bit_cast<std::uint32_t>(Sum);
        // Negative sums, zero, infinity, NaN and sums beyond the slices all land outside.
        const std::uint32_t slice = (bits >> SliceShift) - FirstSlice;
        if (slice < SliceCount && m_Steps[slice].Usable) {
            const Step& step = m_Steps[slice];
            return static_cast<std::int16_t>(step.Level + (bits >= step.NextBits ? 1 : 0));
        }
        return LevelOf(Sum);
    }

private:
    static constexpr int MantissaBits = 23;
    static constexpr int ExponentBias = 127;
    static_assert(ExponentBias + LowestExponent >= 1 && ExponentBias + HighestExponent <= 254,
                  "slices of normal finite floats only");
    static constexpr int SliceShift = MantissaBits - SliceBits;
    static constexpr std::uint32_t FirstSlice = (ExponentBias + LowestExponent) << SliceBits;
    static constexpr std::uint32_t SliceCount = (HighestExponent - LowestExponent + 1) << SliceBits;
    static constexpr std::uint32_t NoStep = ~0u;

    struct Step {
        std::uint32_t NextBits = NoStep;
        std::int16_t Level = 0;
        bool Usable = false;
    };

    static std::int16_t LevelAt(std::uint32_t Bits) { return LevelOf(std::bit_cast<float>(Bits)); }

    // The least bit pattern in (Least, Greatest] whose level is at least Wanted.
    static std::uint32_t LeastReaching(std::uint32_t Least, std::uint32_t Greatest,
                                       std::int16_t Wanted) {
        while (Greatest - Least > 1) {
            const std::uint32_t middle = Least + (Greatest - Least) / 2;
            (LevelAt(middle) >= Wanted ? Greatest : Least) = middle;
        }
        return Greatest;
    }

    std::array<Step, SliceCount> m_Steps{};
};

// The tables a decision reads. Built on first use, so programs that never decide never pay for it.
class Tables {
public:
    static const Tables& Get() {
        static const Tables tables;
        return tables;
    }

    double Amplitude(std::int16_t Level) const {
        return m_Amplitudes.Holds(Level) ? m_Amplitudes[Level] : LevelSums::Amplitude(Level);
    }
    double Power(std::int16_t Level) const {
        return m_Powers.Holds(Level) ? m_Powers[Level] : LevelSums::Power(Level);
    }
    std::int16_t WithSilence(std::int16_t Level) const {
        return m_SilenceSums.Holds(Level) ? m_SilenceSums[Level] : LevelSums::WithSilence(Level);
    }
    std::int16_t LevelOfAmplitude(float Sum) const { return m_AmplitudeLevels(Sum); }
    std::int16_t LevelOfPower(float Sum) const { return m_PowerLevels(Sum); }

private:
    Tables();

    // Levels well beyond what the dials and the editor allow still fall inside these ranges;
    // noise far off the tone frequency can reach several hundred dB below zero.
    LevelTable<double, -256, 512> m_Amplitudes;
    LevelTable<double, -1024, 2048> m_Powers;
    LevelTable<std::int16_t, -256, 512> m_SilenceSums;
    // A sixteenth of an octave is 0.53 dB of amplitude; the slices cover every sum of two tones
    // from -240 to 240 dB.
    LevelSteps<LevelSums::LevelOfAmplitude, 4, -40, 39> m_AmplitudeLevels;
    // A quarter of an octave is 0.97 dB of power; the slices cover every normal float.
    LevelSteps<LevelSums::LevelOfPower, 2, -126, 127> m_PowerLevels;
};

} // namespace LevelSums
