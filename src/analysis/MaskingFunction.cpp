// The masking function of one test and its plateau.
#include "analysis/Expected.h"

#include <climits>

namespace Expected {

namespace {

// No answer up to the maximum counts as higher than any level.
int Rank(std::optional<std::int16_t> Level) {
    return Level ? *Level : INT_MAX;
}

// The test ear's own threshold shows, as a clinician reads a plateau: the test ear answered, at
// its threshold or within central masking's small rise over it. An answer from the other ear is
// still undermasking.
bool ShowsEarThreshold(const Threshold& Masked, std::optional<std::int16_t> EarThreshold,
                       ::Ear Ear) {
    if (!Masked.Level || !EarThreshold) {
        return Masked.Level == EarThreshold;
    }
    return Masked.SideHeard == Ear && *Masked.Level >= *EarThreshold &&
           *Masked.Level <= *EarThreshold + CentralMaskingAllowance;
}

} // namespace

MaskingFunction Masking(const Patient& Source, ::Ear Ear, Transducer Kind,
                        std::int16_t Frequency, std::int16_t Step) {
    const std::optional<std::int16_t> earThreshold =
        EarThreshold(Source, Ear, Kind, Frequency, Step);
    MaskingFunction function{Kind == Transducer::Insert ? Transducer::Insert : Transducer::Earphone,
                             {},
                             std::nullopt,
                             std::nullopt,
                             std::nullopt};
    for (int noise = LowestNoise; noise <= HighestNoise; noise += NoiseStep) {
        const auto level = static_cast<std::int16_t>(noise);
        const Threshold masked =
            Expected::Masked(Source, Ear, Kind, Frequency, Step, function.NoiseTransducer, level);
        function.Points.push_back({level, masked});
        if (!function.MinimumMasking) {
            if (ShowsEarThreshold(masked, earThreshold, Ear)) {
                function.MinimumMasking = level;
            }
        } else if (!function.OverMasking && earThreshold &&
                   Rank(masked.Level) > *earThreshold + CentralMaskingAllowance) {
            function.OverMasking = level;
        }
    }
    if (function.MinimumMasking) {
        const int end = function.OverMasking ? *function.OverMasking : HighestNoise + NoiseStep;
        function.PlateauWidth = static_cast<std::int16_t>(end - *function.MinimumMasking);
    }
    return function;
}

} // namespace Expected
