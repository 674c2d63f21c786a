// The response decision: thresholds, random jitter, non-organic loss and the psychometric
// function of each ear.
#include "patient/DecisionRules.h"
#include "patient/DecisionSteps.h"
#include "base/Int16Arithmetic.h"
#include "patient/Patient.h"

using namespace Int16Arithmetic;
using namespace DecisionRules;

float Patient::EarProbability(std::int16_t Frequency, bool Ascending, std::int16_t Ear,
                              float X) const {
    // Finds the frequency's grid point once, then evaluates at that point.
    return EarProbabilityAt(PointOf(Frequency), Ascending, Ear, X);
}

// Ear 1 reads the right-ear arrays and ear 0 the left. The up-down difference moves X half its
// size before the psychometric function of width W is applied.
float Patient::EarProbabilityAt(GridPoint Point, bool Ascending, std::int16_t Ear, float X) const {
    float W = 0;
    float shifted = 0;
    if (Ear == 0 || Ear == 1) {
        const bool right = Ear == 1;
        W = Interpolate(right ? m_RfnWidth : m_LfnWidth, Point);
        shifted =
            ShiftedLevel(Interpolate(right ? m_RupDownDiff : m_LupDownDiff, Point), Ascending, X);
    }
    return PiecewiseProbability(W, shifted);
}

float Patient::CombinedProbability(GridPoint Point, bool Ascending, const EarLevels& Levels) const {
    const float left = EarProbabilityAt(Point, Ascending, 0, Levels.Left);
    const float right = EarProbabilityAt(Point, Ascending, 1, Levels.Right);
    // The ears are taken as independent, and the result is the chance that at least one responds.
    return EitherEar(left, right);
}

// Order: cochlear levels, masking components, then each ear's threshold as the power sum of its
// three components. Next come the principal maskers, jitter, the heard side's loss, and finally
// the combined probability. Probability is written even when the result is false.
bool Patient::PlainSignalResponse(const StimulusState& Stimulus, bool Ascending,
                                  float& Probability) {
    const CochlearLevels levels = ComputeCochlearLevels(Stimulus);
    const MaskingComponents m = ComputeMaskingComponents(Stimulus, levels);
    // For example, three components of 10 dB each give 10*log10(30) ≈ 14.77, which floors to 14.
    const std::int16_t thresholdLeft = SumLevelsPower(m.QuietLeft, m.PeripheralLeft, m.CentralLeft);
    const std::int16_t thresholdRight =
        SumLevelsPower(m.QuietRight, m.PeripheralRight, m.CentralRight);
    m_PrincipalMaskerLeft = PrincipalMasker(m.QuietLeft, m.PeripheralLeft, m.CentralLeft);
    m_PrincipalMaskerRight = PrincipalMasker(m.QuietRight, m.PeripheralRight, m.CentralRight);

    // Masking is read at the noise frequency, but widths, loss and the psychometric function are
    // read at the tone frequency.
    const GridPoint f = PointOf(Stimulus.Tone1.Frequency);
    EarLevels x = JitteredLevels(Interpolate(m_LfnWidth, f), levels.ToneLeft, thresholdLeft,
                                 Interpolate(m_RfnWidth, f), levels.ToneRight, thresholdRight);
    // HeardSideLoss sets m_SideHeard from the jittered levels. That side's loss array,
    // interpolated at f, is then passed to TakeOff.
    TakeOff(x, Interpolate(HeardSideLoss(x, IsSignalAirConducted(Stimulus)), f));
    Probability = CombinedProbability(f, Ascending, x);
    if (Probability > 0.5) {
        // The side is taken again from x as it stands after TakeOff, and only when the response is
        // heard.
        m_SideHeard = SideOf(x.Left, x.Right);
        return true;
    }
    return false;
}

// Judges the noise itself: no masking components are formed, and the principal maskers are left
// untouched. m_SideHeard changes only through HeardSideLoss.
bool Patient::PlainMaskerResponse(const StimulusState& Stimulus, bool Ascending,
                                  float& Probability) {
    const CochlearLevels levels = ComputeCochlearLevels(Stimulus);
    // The noise is judged against its own threshold in each ear.
    const GridPoint f = PointOf(Stimulus.Noise.Frequency);
    const std::int16_t thresholdLeft =
        Add(Interpolate(m_LrelThreshMasker, f), Interpolate(m_LabsThreshSignal, f));
    const std::int16_t thresholdRight =
        Add(Interpolate(m_RrelThreshMasker, f), Interpolate(m_RabsThreshSignal, f));
    EarLevels x = JitteredLevels(Interpolate(m_LfnWidth, f), levels.NoiseLeft, thresholdLeft,
                                 Interpolate(m_RfnWidth, f), levels.NoiseRight, thresholdRight);
    TakeOff(x, Interpolate(HeardSideLoss(x, IsMaskerAirConducted(Stimulus)), f));
    Probability = CombinedProbability(f, Ascending, x);
    return Probability > 0.5;
}
