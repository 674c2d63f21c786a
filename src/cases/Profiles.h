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
    NonOrganicOneEar,
    NonOrganicBothEars,
    InconsistentResponder,
};

struct ProfileName {
    Profile Named;
    std::string_view Id;    // in case files: "presbycusis-sloping"
    std::string_view Title; // for people: "Presbycusis, moderate-to-severe sloping"
};

inline constexpr std::array<ProfileName, 20> Profiles{{
    {Profile::NormalHearing, "normal", "Normal hearing"},
    {Profile::MildPresbycusis, "presbycusis-mild", "Presbycusis, mild"},
    {Profile::SlopingPresbycusis, "presbycusis-sloping", "Presbycusis, moderate-to-severe sloping"},
    {Profile::NoiseNotchOneEar, "noise-notch-one", "Noise-induced notch at 4 kHz, one ear"},
    {Profile::NoiseNotchBothEars, "noise-notch-both", "Noise-induced notch at 4 kHz, both ears"},
    {Profile::UnilateralSensorineural, "unilateral-sensorineural",
     "Unilateral sensorineural loss, moderate"},
    {Profile::DeadEar, "dead-ear", "Dead ear with its shadow curve"},
    {Profile::OtitisMedia, "otitis-media", "Conductive loss: otitis media, one ear"},
    {Profile::Otosclerosis, "otosclerosis", "Conductive loss: otosclerosis with a Carhart notch"},
    {Profile::ConductiveDilemma, "conductive-dilemma",
     "Bilateral conductive loss with a masking dilemma"},
    {Profile::MixedLoss, "mixed", "Mixed loss"},
    {Profile::Menieres, "menieres", "Low-frequency rising loss (Meniere's disease)"},
    {Profile::SuddenUnilateral, "sudden-unilateral", "Sudden unilateral sensorineural loss"},
    {Profile::CookieBite, "cookie-bite", "Cookie-bite (mid-frequency) loss"},
    {Profile::ReverseSlope, "reverse-slope", "Reverse-slope loss"},
    {Profile::SkiSlope, "ski-slope", "Ski-slope loss"},
    {Profile::AsymmetricReferral, "asymmetric-referral",
     "Asymmetric sensorineural loss calling for a referral"},
    {Profile::NonOrganicOneEar, "non-organic-one", "Non-organic loss, one ear"},
    {Profile::NonOrganicBothEars, "non-organic-both", "Non-organic loss, both ears"},
    {Profile::InconsistentResponder, "inconsistent", "Difficult, inconsistent responder"},
}};

const ProfileName& NameOf(Profile Named);
std::optional<Profile> ProfileWithId(std::string_view Id);

} // namespace Cases
