/*
 * Names the twenty clinical profiles and pairs each one, in the Profiles table, with its case-file
 * id, a title for people and its lesson. The rows follow the enum's order. A random case with no
 * profile asked for draws a row by index into Profiles, and the random case dialog maps list entry
 * k to Profiles[k-1]. So the order of rows decides which profile a seed draws and which dialog
 * entry selects it.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

// The clinical profiles of the case library and of random cases.
namespace Cases {

enum class Profile {
    NormalHearing,
    MildPresbycusis,
    SlopingPresbycusis,
    NoiseNotchOneEar,
    NoiseNotchBothEars,
    UnilateralSensorineural,
    // Random cases give the affected ear no response at every frequency.
    DeadEar,
    OtitisMedia,
    Otosclerosis,
    ConductiveDilemma,
    MixedLoss,
    Menieres,
    SuddenUnilateral,
    CookieBite,
    ReverseSlope,
    SkiSlope,
    AsymmetricReferral,
    // Random cases feign 35 to 50 dB on the one ear.
    NonOrganicOneEar,
    // Random cases feign 60 to 70 dB on the worse ear and 15 to 25 dB on the other.
    NonOrganicBothEars,
    // Random cases draw this profile from a flat curve and force Difficulty::High, whatever the
    // request asked for.
    InconsistentResponder,
};

// One row of Profiles. ProfileWithId returns the first row whose Id matches, so each Id must be
// unique.
struct ProfileName {
    Profile Named;
    std::string_view Id;     // in case files: "presbycusis-sloping"
    std::string_view Title;  // for people: "Presbycusis, moderate-to-severe sloping"
    std::string_view Lesson; // what a case of the profile teaches
};

// The array holds 20 rows. With fewer initializers, the rest would be value-initialized as
// NormalHearing with empty ids, and a random draw could land on one of them.
inline constexpr std::array<ProfileName, 20> Profiles{{
    {Profile::NormalHearing, "normal", "Normal hearing",
     "Every threshold within normal limits: no masking is needed anywhere, and the textbook order "
     "of frequencies and ears still applies."},
    {Profile::MildPresbycusis, "presbycusis-mild", "Presbycusis, mild",
     "A symmetric high-frequency loss: the half octaves between thresholds that differ by 20 dB or "
     "more belong on the audiogram."},
    {Profile::SlopingPresbycusis, "presbycusis-sloping", "Presbycusis, moderate-to-severe sloping",
     "A symmetric sloping loss: masking is rarely needed, but bone at the high frequencies reaches "
     "the vibrator's maximum."},
    {Profile::NoiseNotchOneEar, "noise-notch-one", "Noise-induced notch at 4 kHz, one ear",
     "The notch at 4000 Hz with recovery at 8000 Hz is the sign of noise; 3000 and 6000 Hz show "
     "its width."},
    {Profile::NoiseNotchBothEars, "noise-notch-both", "Noise-induced notch at 4 kHz, both ears",
     "A bilateral notch at 4000 Hz: test 3000 and 6000 Hz to show its shape on both ears."},
    {Profile::UnilateralSensorineural, "unilateral-sensorineural",
     "Unilateral sensorineural loss, moderate",
     "The poorer ear's unmasked air thresholds are the better ear crossing over: mask air and bone "
     "to find the true ones."},
    {Profile::DeadEar, "dead-ear", "Dead ear with its shadow curve",
     "The shadow curve: a dead ear answers unmasked at the better ear's bone threshold plus the "
     "interaural attenuation; masked, nothing answers."},
    {Profile::OtitisMedia, "otitis-media", "Conductive loss: otitis media, one ear",
     "A conductive loss: bone must be masked wherever the air-bone gap exceeds 10 dB, with the "
     "occlusion effect at the low frequencies."},
    {Profile::Otosclerosis, "otosclerosis", "Conductive loss: otosclerosis with a Carhart notch",
     "The Carhart notch: bone is poorer around 2000 Hz through the stiff ossicles, not the "
     "cochlea; mask bone to see the gap."},
    {Profile::ConductiveDilemma, "conductive-dilemma",
     "Bilateral conductive loss with a masking dilemma",
     "The masking dilemma: the noise needed already crosses to the test ear; inserts widen the "
     "plateau, and some points cannot be masked."},
    {Profile::MixedLoss, "mixed", "Mixed loss",
     "A mixed loss: both the bone thresholds and the air-bone gap are abnormal; mask both to "
     "separate them."},
    {Profile::Menieres, "menieres", "Low-frequency rising loss (Meniere's disease)",
     "A rising low-frequency sensorineural loss in one ear: mask where the better ear could hear "
     "the low tones."},
    {Profile::SuddenUnilateral, "sudden-unilateral", "Sudden unilateral sensorineural loss",
     "A sudden severe loss in one ear: masking is needed at nearly every frequency, and "
     "over-masking must be watched."},
    {Profile::CookieBite, "cookie-bite", "Cookie-bite (mid-frequency) loss",
     "A mid-frequency loss: the thresholds either side differ by 20 dB or more, so the half "
     "octaves are needed."},
    {Profile::ReverseSlope, "reverse-slope", "Reverse-slope loss",
     "A low-frequency loss with good high frequencies: test 250 Hz with care and mind the "
     "occlusion effect when masking bone."},
    {Profile::SkiSlope, "ski-slope", "Ski-slope loss",
     "A steep high-frequency loss: half octaves where the slope is steep, and no responses stored "
     "at the maximum."},
    {Profile::AsymmetricReferral, "asymmetric-referral",
     "Asymmetric sensorineural loss calling for a referral",
     "An asymmetry of 15 dB or more over several frequencies calls for a referral; masking "
     "confirms it is real."},
    {Profile::NonOrganicOneEar, "non-organic-one", "Non-organic loss, one ear",
     "A feigned loss in one ear: the shadow curve is missing; the Stenger test shows it."},
    {Profile::NonOrganicBothEars, "non-organic-both", "Non-organic loss, both ears",
     "A feigned loss in both ears, more in one: the missing shadow curve of the poorer ear leads "
     "to a positive Stenger test."},
    {Profile::InconsistentResponder, "inconsistent", "Difficult, inconsistent responder",
     "A shallow, inconsistent responder: the threshold criterion needs more ascending "
     "presentations; take them."},
}};

const ProfileName& NameOf(Profile Named);
// Empty for an unknown id. Ids compare exactly, so "Normal" does not match "normal".
std::optional<Profile> ProfileWithId(std::string_view Id);

} // namespace Cases
