/*
 * Inline Patient steps that turn cochlear levels into masked thresholds and jittered levels above
 * threshold. CentralShift and MaskingFrom build the quiet, peripheral and central threshold
 * components of each ear from parameters already read at one frequency. DrawJitter and
 * JitteredLevels add a random offset, scaled by each ear's width, to each ear's level above
 * threshold. HeardSideLoss then picks the non-organic loss array of the louder side and records
 * that side in m_SideHeard. The draws are taken left before right, so any caller that must match
 * another draw for draw has to keep this call order.
 */
#pragma once

// The steps that both evaluations of a decision share, in line so that the fast one can fold them
// into its own code. Only the patient's decision sources include this.
#include "patient/DecisionRules.h"
#include "base/Int16Arithmetic.h"
#include "patient/Patient.h"

// Routes 0 to 3 count as air conduction; any other value, negatives included, does not.
inline bool Patient::IsSignalAirConducted(const StimulusState& Stimulus) {
    return Stimulus.Tone1.Route >= 0 && Stimulus.Tone1.Route <= 3;
}

inline bool Patient::IsMaskerAirConducted(const StimulusState& Stimulus) {
    return Stimulus.Noise.Route >= 0 && Stimulus.Noise.Route <= 3;
}

// The shift is the noise's excess over the onset (AbsThresh + RelCentMaskThresh + RelThreshMasker)
// times Slope, rounded half to even. For example, noise 70 with onset 10 + 20 + 5 = 35 is 35
// above; at slope 0.2 that gives 7. A noise below the onset gives a negative shift.
inline std::int16_t Patient::CentralShift(std::int16_t Noise, std::int16_t AbsThresh,
                                          std::int16_t RelCentMaskThresh,
                                          std::int16_t RelThreshMasker, float Slope) {
    const std::int16_t aboveOnset = Int16Arithmetic::Subtract(
        Noise,
        Int16Arithmetic::Add(Int16Arithmetic::Add(AbsThresh, RelCentMaskThresh), RelThreshMasker));
    const float shift = static_cast<float>(aboveOnset) * Slope;
    return Int16Arithmetic::RoundHalfEven(shift);
}

inline MaskingComponents Patient::MaskingFrom(const CochlearLevels& Levels,
                                              const MaskingParameters& P) {
    // Central masking of one ear is driven by the noise at the other cochlea.
    const std::int16_t shiftFromLeftNoise =
        CentralShift(Levels.NoiseLeft, P.AbsLeft, P.RelCentLeft, P.RelLeft, P.SlopeLeft);
    const std::int16_t shiftFromRightNoise =
        CentralShift(Levels.NoiseRight, P.AbsRight, P.RelCentRight, P.RelRight, P.SlopeRight);

    MaskingComponents components{};
    // The quiet component is the absolute threshold itself.
    components.QuietLeft = P.AbsLeft;
    components.QuietRight = P.AbsRight;
    // Peripheral masking is the noise at the same cochlea less Eff and Rel. For example, noise 60
    // with Eff 10 and Rel 5 gives 45.
    components.PeripheralLeft =
        Int16Arithmetic::Subtract(Levels.NoiseLeft, Int16Arithmetic::Add(P.EffLeft, P.RelLeft));
    components.PeripheralRight =
        Int16Arithmetic::Subtract(Levels.NoiseRight, Int16Arithmetic::Add(P.EffRight, P.RelRight));
    // Central masking is the fixed sum Abs + Eff + Rel, plus the shift driven by the opposite
    // ear's noise.
    components.CentralLeft = Int16Arithmetic::Add(
        shiftFromRightNoise,
        Int16Arithmetic::Add(Int16Arithmetic::Add(P.AbsLeft, P.EffLeft), P.RelLeft));
    components.CentralRight = Int16Arithmetic::Add(
        shiftFromLeftNoise,
        Int16Arithmetic::Add(Int16Arithmetic::Add(P.AbsRight, P.EffRight), P.RelRight));
    return components;
}

inline float Patient::DrawJitter() {
    // Each call consumes one draw from m_Random.
    return static_cast<float>(m_Random->NextUniform() - 0.5);
}

inline Patient::EarLevels Patient::JitteredLevels(std::int16_t WidthLeft, std::int16_t LevelLeft,
                                                  std::int16_t ThresholdLeft,
                                                  std::int16_t WidthRight, std::int16_t LevelRight,
                                                  std::int16_t ThresholdRight) {
    EarLevels levels{};
    // Left is drawn before right; swapping the order would change which draw each ear gets. Each
    // value is width times jitter plus level minus threshold. For example, width 10, jitter 0.2,
    // level 50 and threshold 40 give 12.
    const float r1 = DrawJitter();
    levels.Left = WidthLeft * r1 + Int16Arithmetic::Subtract(LevelLeft, ThresholdLeft);
    const float r2 = DrawJitter();
    levels.Right = WidthRight * r2 + Int16Arithmetic::Subtract(LevelRight, ThresholdRight);
    return levels;
}

inline const Patient::FrequencyArray<std::int16_t>& Patient::HeardSideLoss(const EarLevels& Levels,
                                                                           bool AirConducted) {
    // The side is stored here as a side effect, and equal levels count as the right ear.
    m_SideHeard = DecisionRules::SideOf(Levels.Left, Levels.Right);
    if (m_SideHeard == 0) {
        return AirConducted ? m_LearphoneNOHL : m_LboneNOHL;
    }
    return AirConducted ? m_RearphoneNOHL : m_RboneNOHL;
}
