// The response decision: thresholds, random jitter, non-organic loss and the psychometric
// function of each ear.
#include "patient/Int16Arithmetic.h"
#include "patient/Patient.h"

using namespace Int16Arithmetic;

namespace {

// 0 when the threshold in quiet is at least as large as both maskings, else 1 when peripheral
// masking is at least as large as central masking, else 2.
std::int16_t PrincipalMasker(std::int16_t Quiet, std::int16_t Peripheral, std::int16_t Central) {
    if (Quiet >= Peripheral && Quiet >= Central) {
        return 0;
    }
    return Peripheral >= Central ? 1 : 2;
}

std::int16_t SideOf(float Left, float Right) {
    return Left > Right ? 0 : 1;
}

} // namespace

float Patient::EarProbability(std::int16_t Frequency, bool Ascending, std::int16_t Ear,
                              float X) const {
    return EarProbabilityAt(PointOf(Frequency), Ascending, Ear, X);
}

float Patient::EarProbabilityAt(GridPoint Point, bool Ascending, std::int16_t Ear, float X) const {
    float W = 0;
    float shifted = 0;
    if (Ear == 0 || Ear == 1) {
        const bool right = Ear == 1;
        W = Interpolate(right ? m_RfnWidth : m_LfnWidth, Point);
        const std::int16_t u = Interpolate(right ? m_RupDownDiff : m_LupDownDiff, Point);
        // An ascending approach moves the function up by half the up-down difference.
        shifted = static_cast<float>(Ascending ? X - u / 2.0 : X + u / 2.0);
    }
    const float lowest = -W;
    const float lowerHalf = -W / 2;
    const float upperHalf = W / 2;
    // Tested in order, so a width of 0 gives a step at 0 without any division.
    if (shifted < lowest) {
        return 0;
    }
    if (shifted < lowerHalf) {
        return static_cast<float>(0.2 * (shifted + W) / W);
    }
    if (shifted < upperHalf) {
        return static_cast<float>(0.8 * (shifted + W / 2) / W + 0.1);
    }
    if (shifted < W) {
        return static_cast<float>(0.2 * (shifted - W / 2) / W + 0.9);
    }
    return 1;
}

float Patient::DrawJitter() {
    return static_cast<float>(m_Random->NextUniform() - 0.5);
}

Patient::EarLevels Patient::JitteredLevels(GridPoint Point, std::int16_t LevelLeft,
                                           std::int16_t ThresholdLeft, std::int16_t LevelRight,
                                           std::int16_t ThresholdRight) {
    EarLevels levels{};
    const float r1 = DrawJitter();
    levels.Left = Interpolate(m_LfnWidth, Point) * r1 + Subtract(LevelLeft, ThresholdLeft);
    const float r2 = DrawJitter();
    levels.Right = Interpolate(m_RfnWidth, Point) * r2 + Subtract(LevelRight, ThresholdRight);
    return levels;
}

void Patient::TakeOffNonOrganicLoss(EarLevels& Levels, GridPoint Point, bool AirConducted) {
    m_SideHeard = SideOf(Levels.Left, Levels.Right);
    const FrequencyArray<std::int16_t>& loss = m_SideHeard == 0
                                                   ? (AirConducted ? m_LearphoneNOHL : m_LboneNOHL)
                                                   : (AirConducted ? m_RearphoneNOHL : m_RboneNOHL);
    const std::int16_t n = Interpolate(loss, Point);
    Levels.Left = Levels.Left - n;
    Levels.Right = Levels.Right - n;
}

float Patient::CombinedProbability(GridPoint Point, bool Ascending, const EarLevels& Levels) const {
    const float left = EarProbabilityAt(Point, Ascending, 0, Levels.Left);
    const float right = EarProbabilityAt(Point, Ascending, 1, Levels.Right);
    return 1 - (1 - right) * (1 - left);
}

bool Patient::GetSignalResponse(const StimulusState& Stimulus, bool Ascending, float& Probability) {
    const CochlearLevels levels = ComputeCochlearLevels(Stimulus);
    const MaskingComponents m = ComputeMaskingComponents(Stimulus, levels);
    const std::int16_t thresholdLeft = SumLevelsPower(m.QuietLeft, m.PeripheralLeft, m.CentralLeft);
    const std::int16_t thresholdRight =
        SumLevelsPower(m.QuietRight, m.PeripheralRight, m.CentralRight);
    m_PrincipalMaskerLeft = PrincipalMasker(m.QuietLeft, m.PeripheralLeft, m.CentralLeft);
    m_PrincipalMaskerRight = PrincipalMasker(m.QuietRight, m.PeripheralRight, m.CentralRight);

    const GridPoint f = PointOf(Stimulus.Tone1.Frequency);
    EarLevels x =
        JitteredLevels(f, levels.ToneLeft, thresholdLeft, levels.ToneRight, thresholdRight);
    TakeOffNonOrganicLoss(x, f, IsSignalAirConducted(Stimulus));
    Probability = CombinedProbability(f, Ascending, x);
    if (Probability > 0.5) {
        m_SideHeard = SideOf(x.Left, x.Right);
        return true;
    }
    return false;
}

bool Patient::GetMaskerResponse(const StimulusState& Stimulus, bool Ascending, float& Probability) {
    const CochlearLevels levels = ComputeCochlearLevels(Stimulus);
    // The noise is judged against its own threshold in each ear.
    const GridPoint f = PointOf(Stimulus.Noise.Frequency);
    const std::int16_t thresholdLeft =
        Add(Interpolate(m_LrelThreshMasker, f), Interpolate(m_LabsThreshSignal, f));
    const std::int16_t thresholdRight =
        Add(Interpolate(m_RrelThreshMasker, f), Interpolate(m_RabsThreshSignal, f));
    EarLevels x =
        JitteredLevels(f, levels.NoiseLeft, thresholdLeft, levels.NoiseRight, thresholdRight);
    TakeOffNonOrganicLoss(x, f, IsMaskerAirConducted(Stimulus));
    Probability = CombinedProbability(f, Ascending, x);
    return Probability > 0.5;
}
