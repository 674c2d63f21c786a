// When and how to mask, the signs of a non-organic loss, and what a threshold is.
#include "rulebook/RuleBook.h"

#include <cstdlib>

namespace RuleBook {

// Example: an ear that answers nothing on a transducer whose maximum is M is written as M + 5.
std::int16_t Written(std::optional<std::int16_t> Threshold, Transducer Kind) {
    return Threshold.value_or(static_cast<std::int16_t>(Expected::MaximumLevel(Kind) + 5));
}

bool AirNeedsMasking(std::int16_t UnmaskedAir, std::optional<std::int16_t> OtherBone,
                     std::optional<std::int16_t> OtherAir, Transducer Test,
                     const CoachSettings& Settings) {
    // The other ear's bone threshold is preferred; its air threshold is used only when bone is
    // unknown.
    const std::optional<std::int16_t> other = OtherBone ? OtherBone : OtherAir;
    // The test uses >=, so a difference equal to the attenuation already counts. Example: earphone
    // (40 dB), unmasked air 60, other bone 15: 45 >= 40, so mask.
    return other && UnmaskedAir - *other >= Settings.Attenuation.Of(Test);
}

bool BoneNeedsMasking(std::optional<std::int16_t> Air, std::int16_t UnmaskedBone,
                      const CoachSettings& Settings) {
    // The test is strict, so a gap of exactly AirBoneGap (10 dB) needs no masking.
    return Air && *Air - UnmaskedBone > Settings.AirBoneGap;
}

NoiseRange InitialNoise(std::int16_t OtherAir, Transducer Test, Transducer Masker,
                        std::int16_t Frequency, const CoachSettings& Settings) {
    // Example: other air 20 with bone tested at 500 Hz under an earphone masker. If OcclusionOf
    // gives 15, Lowest is 30, and Highest is 30 + 15 + 5 = 50.
    const auto lowest = static_cast<std::int16_t>(OtherAir + Settings.InitialNoiseAbove);
    const std::int16_t occlusion =
        Test == Transducer::Bone ? Settings.OcclusionOf(Masker, Frequency) : std::int16_t{0};
    return {lowest, static_cast<std::int16_t>(lowest + occlusion + Settings.InitialNoiseTolerance),
            occlusion};
}

// Returned as int, and it may be negative when the noise is below the attenuation.
int CrossedNoise(std::int16_t Noise, Transducer Masker, const CoachSettings& Settings) {
    return Noise - Settings.Attenuation.Of(Masker);
}

bool OverMasks(std::int16_t Noise, Transducer Masker, std::int16_t TestBone,
               const CoachSettings& Settings) {
    return CrossedNoise(Noise, Masker, Settings) >= TestBone;
}

bool Dilemma(std::int16_t OtherAir, std::int16_t TestBone, Transducer Test, Transducer Masker,
             std::int16_t Frequency, const CoachSettings& Settings) {
    // Only the lowest accepted noise is tried, so a dilemma means even the least noise crosses.
    // Example: insert masker (55 dB), other air 60: Lowest 70 crosses at 15, which reaches a test
    // bone of 10.
    return OverMasks(InitialNoise(OtherAir, Test, Masker, Frequency, Settings).Lowest, Masker,
                     TestBone, Settings);
}

bool OnPlateau(std::int16_t Masked, std::int16_t EarThreshold, const CoachSettings& Settings) {
    // Only the rise is bounded, so a masked threshold below EarThreshold also counts as on the
    // plateau.
    return Masked <= EarThreshold + Settings.PlateauRise;
}

bool AbsentShadow(std::int16_t Level, Transducer Test, std::int16_t OtherBone,
                  const CoachSettings& Settings) {
    // Example: earphone (60 dB), Level 100, other bone 30: 40 >= 30, so no answer at that level
    // marks the shadow as absent.
    return Level - Settings.ShadowAttenuation.Of(Test) >= OtherBone;
}

bool RetestDisagrees(std::int16_t First, std::int16_t Again, const CoachSettings& Settings) {
    return std::abs(Again - First) > Settings.StengerRetestDifference;
}

bool MeetsCriterion(int Answers, int Ascending, const CoachSettings& Settings) {
    // Example: 2 answers of 4 ascending meets the criterion. 2 of 5 fails, since 4 < 5. 1 of 1
    // fails MinimumAnswers (2).
    return Answers >= Settings.MinimumAnswers && 2 * Answers >= Ascending;
}

} // namespace RuleBook
