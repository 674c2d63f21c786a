// The response decisions as the console and the analysis ask for them: each frequency's grid
// position found once, each parameter read once, and the level sums taken from exact tables. They
// must give what PlainSignalResponse and PlainMaskerResponse give, bit for bit, with the same draws
// and the same errors at the same step.
#include "patient/DecisionRules.h"
#include "patient/DecisionSteps.h"
#include "base/Int16Arithmetic.h"
#include "patient/LevelSums.h"
#include "patient/Patient.h"

#include <algorithm>
#include <array>

using namespace Int16Arithmetic;
using namespace DecisionRules;

namespace {

constexpr std::int16_t SilentLevel = -100;

} // namespace

// The decisions and their larger steps are forced in line: left to itself the compiler keeps the
// steps that both decisions share out of line, and in line the stimulus's points and levels stay
// in registers instead of being packed into structures and out again (a sixth of a decision).
class Patient::FastDecision {
public:
    FastDecision(Patient& Subject, const StimulusState& Stimulus)
        : m_Patient(Subject), m_Stimulus(Stimulus), m_Sums(LevelSums::Tables::Get()),
          m_Tone(At(Stimulus.Tone1.Frequency)), m_Noise(PointFor(Stimulus.Noise.Frequency)) {}

    [[gnu::always_inline]] bool Signal(bool Ascending, float& Probability) {
        const CochlearLevels levels = Levels();
        // Every masking parameter is taken at the noise frequency, whether the noise sounds or not.
        const MaskingComponents m =
            MaskingFrom(levels, m_Patient.ReadMaskingParameters(
                                    [this](const auto& Values) { return Read(Values, m_Noise); }));
        const std::int16_t thresholdLeft = PowerSum(m.QuietLeft, m.PeripheralLeft, m.CentralLeft);
        const std::int16_t thresholdRight =
            PowerSum(m.QuietRight, m.PeripheralRight, m.CentralRight);
        m_Patient.m_PrincipalMaskerLeft =
            PrincipalMasker(m.QuietLeft, m.PeripheralLeft, m.CentralLeft);
        m_Patient.m_PrincipalMaskerRight =
            PrincipalMasker(m.QuietRight, m.PeripheralRight, m.CentralRight);

        const EarLevels x = Judge(m_Tone, Ascending, IsSignalAirConducted(m_Stimulus),
                                  {levels.ToneLeft, thresholdLeft},
                                  {levels.ToneRight, thresholdRight}, Probability);
        if (Probability > 0.5) {
            m_Patient.m_SideHeard = SideOf(x.Left, x.Right);
            return true;
        }
        return false;
    }

    [[gnu::always_inline]] bool Masker(bool Ascending, float& Probability) {
        const CochlearLevels levels = Levels();
        // The noise is judged against its own threshold in each ear.
        const Patient& p = m_Patient;
        const std::int16_t thresholdLeft =
            Add(Read(p.m_LrelThreshMasker, m_Noise), Read(p.m_LabsThreshSignal, m_Noise));
        const std::int16_t thresholdRight =
            Add(Read(p.m_RrelThreshMasker, m_Noise), Read(p.m_RabsThreshSignal, m_Noise));
        Judge(m_Noise, Ascending, IsMaskerAirConducted(m_Stimulus),
              {levels.NoiseLeft, thresholdLeft}, {levels.NoiseRight, thresholdRight}, Probability);
        return Probability > 0.5;
    }

private:
    // A frequency's place on the grid, with the two interpolation weights worked out once: the
    // weighted sum below is the one Interpolate forms, operation for operation. At a grid
    // frequency an integer parameter is its element there.
    struct Point {
        GridPoint Grid;
        bool OnGrid;
        float Upper; // weight of the element above
        float Lower; // weight of the element at or below
    };

    // The grid frequencies are whole multiples of a step, so the first of them at or above a
    // frequency is the first at or above that frequency rounded up to a whole step.
    static constexpr int GridStep = 250;
    static_assert(std::ranges::all_of(modSim::GridFrequencies,
                                      [](std::int16_t F) { return F % GridStep == 0; }));
    static constexpr auto UpperOfStep = [] {
        const auto& grid = modSim::GridFrequencies;
        std::array<std::int16_t, grid.back() / GridStep + 1> upper{};
        std::int16_t i = 0;
        for (std::size_t step = 0; step < upper.size(); ++step) {
            while (grid[static_cast<std::size_t>(i)] < static_cast<int>(step) * GridStep) {
                ++i;
            }
            upper[step] = i;
        }
        return upper;
    }();

    // The position modSim::FrequencyToPosition gives, with the segment found in whole hertz: a
    // grid frequency's position is its index exactly, since (f - lower) / (f - lower) is 1.
    static Point At(std::int16_t Frequency) {
        const auto& grid = modSim::GridFrequencies;
        if (Frequency <= grid.front()) {
            return OnGrid(0);
        }
        if (Frequency >= grid.back()) {
            return OnGrid(modSim::GridSize - 1);
        }
        const std::int16_t upper =
            UpperOfStep[static_cast<std::size_t>((Frequency + GridStep - 1) / GridStep)];
        const double high = grid[static_cast<std::size_t>(upper)];
        if (Frequency == high) {
            return OnGrid(upper);
        }
        const double low = grid[static_cast<std::size_t>(upper - 1)];
        const auto x = static_cast<float>((Frequency - low) / (high - low) + (upper - 1.0));
        // The position is never negative, so truncation is its floor.
        const auto a = static_cast<std::int16_t>(x);
        return {{x, a}, x == a, x - a, (a + 1) - x};
    }
    static Point OnGrid(std::int16_t Index) {
        const auto x = static_cast<float>(Index);
        return {{x, Index}, true, 0.0f, 1.0f};
    }

    // The decision's frequencies are mostly one and the same.
    Point PointFor(std::int16_t Frequency) const {
        return Frequency == m_Stimulus.Tone1.Frequency ? m_Tone : At(Frequency);
    }

    static std::int16_t Read(const FrequencyArray<std::int16_t>& Values, const Point& P) {
        const auto a = static_cast<std::size_t>(P.Grid.Segment);
        if (P.OnGrid) {
            return Values[a];
        }
        // The weights are at least 0 and add up to 1 within a float's rounding, so the weighted
        // sum stays within half a dB of the range of its two 16-bit values.
        return RoundHalfEvenInRange(P.Upper * Values[a + 1] + P.Lower * Values[a]);
    }
    // A slope is interpolated from the second grid point up, even at a grid frequency: an
    // infinite neighbour still takes part there.
    static float Read(const FrequencyArray<float>& Values, const Point& P) {
        const auto a = static_cast<std::size_t>(P.Grid.Segment);
        if (a == 0 || a == modSim::GridSize - 1) {
            return Values[a];
        }
        return P.Upper * Values[a + 1] + P.Lower * Values[a];
    }

    // A sounding source at P, its frequency's point.
    Transmission AtCochleae(const StimulusSource& Source, const Point& P) const {
        const RoutePaths paths = PathsOf(Source.Route);
        return {Subtract(Source.Level, Read(m_Patient.*paths.ToLeft, P)),
                Subtract(Source.Level, Read(m_Patient.*paths.ToRight, P))};
    }
    // The second tone mostly shares the first one's frequency.
    Transmission SecondToneAtCochleae() const {
        const StimulusSource& tone2 = m_Stimulus.Tone2;
        if (!tone2.Present) {
            return Silence;
        }
        if (tone2.Frequency == m_Stimulus.Tone1.Frequency) {
            return AtCochleae(tone2, m_Tone);
        }
        if (tone2.Frequency == m_Stimulus.Noise.Frequency) {
            return AtCochleae(tone2, m_Noise);
        }
        return AtCochleae(tone2, At(tone2.Frequency));
    }

    [[gnu::always_inline]] CochlearLevels Levels() const {
        const StimulusState& s = m_Stimulus;
        const Transmission tone1 = s.Tone1.Present ? AtCochleae(s.Tone1, m_Tone) : Silence;
        const Transmission tone2 = SecondToneAtCochleae();
        CochlearLevels levels{};
        levels.ToneLeft = AmplitudeSum(tone1.ToLeft, tone2.ToLeft);
        levels.ToneRight = AmplitudeSum(tone1.ToRight, tone2.ToRight);
        if (!s.Noise.Present) {
            levels.NoiseLeft = SilentLevel;
            levels.NoiseRight = SilentLevel;
            return levels;
        }
        const Transmission noise = AtCochleae(s.Noise, m_Noise);
        if (s.Noise.Frequency == s.Tone1.Frequency) {
            // A noise at the tone frequency loses nothing.
            levels.NoiseLeft = noise.ToLeft;
            levels.NoiseRight = noise.ToRight;
            return levels;
        }
        const NoiseDistance distance = DistanceOf(s.Tone1.Frequency, s.Noise.Frequency);
        levels.NoiseLeft = Subtract(noise.ToLeft, AttenuationAt(levels.ToneLeft, distance));
        levels.NoiseRight = Subtract(noise.ToRight, AttenuationAt(levels.ToneRight, distance));
        return levels;
    }

    struct Margin {
        std::int16_t Level;
        std::int16_t Threshold;
    };

    // Jitter, the heard side's non-organic loss and both ears' psychometric functions at P.
    [[gnu::always_inline]] EarLevels Judge(const Point& P, bool Ascending, bool AirConducted,
                                           Margin Left, Margin Right, float& Probability) {
        Patient& p = m_Patient;
        const std::int16_t widthLeft = Read(p.m_LfnWidth, P);
        const std::int16_t widthRight = Read(p.m_RfnWidth, P);
        EarLevels x = p.JitteredLevels(widthLeft, Left.Level, Left.Threshold, widthRight,
                                       Right.Level, Right.Threshold);
        TakeOff(x, Read(p.HeardSideLoss(x, AirConducted), P));
        const float left = PiecewiseProbability(
            widthLeft, ShiftedLevel(Read(p.m_LupDownDiff, P), Ascending, x.Left));
        const float right = PiecewiseProbability(
            widthRight, ShiftedLevel(Read(p.m_RupDownDiff, P), Ascending, x.Right));
        Probability = EitherEar(left, right);
        return x;
    }

    // The in-phase sum of two tones. Its two terms commute, so silence on either side is the same
    // tabled sum.
    std::int16_t AmplitudeSum(std::int16_t A, std::int16_t B) const {
        if (B == SilentLevel) {
            return m_Sums.WithSilence(A);
        }
        if (A == SilentLevel) {
            return m_Sums.WithSilence(B);
        }
        return m_Sums.LevelOfAmplitude(HoldAsSingle(m_Sums.Amplitude(B) + m_Sums.Amplitude(A)));
    }

    std::int16_t PowerSum(std::int16_t A, std::int16_t B, std::int16_t C) const {
        return m_Sums.LevelOfPower(
            HoldAsSingle(m_Sums.Power(A) + m_Sums.Power(B) + m_Sums.Power(C)));
    }

    static constexpr Transmission Silence{SilentLevel, SilentLevel};

    Patient& m_Patient;
    const StimulusState& m_Stimulus;
    const LevelSums::Tables& m_Sums;
    const Point m_Tone;  // at the channel 1 frequency
    const Point m_Noise; // at the noise frequency
};

bool Patient::GetSignalResponse(const StimulusState& Stimulus, bool Ascending, float& Probability) {
    return FastDecision(*this, Stimulus).Signal(Ascending, Probability);
}

bool Patient::GetMaskerResponse(const StimulusState& Stimulus, bool Ascending, float& Probability) {
    return FastDecision(*this, Stimulus).Masker(Ascending, Probability);
}
