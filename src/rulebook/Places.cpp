// The places an audiogram needs.
#include "rulebook/RuleBook.h"

#include <cstdlib>

namespace RuleBook {

bool HalfOctaveNeeded(std::optional<std::int16_t> Below, std::optional<std::int16_t> Above,
                      const CoachSettings& Settings) {
    // An unknown threshold on either side means no half octave is needed. Example: 20 and 45
    // differ by 25, at least 20, so it is needed.
    return Below && Above && std::abs(*Above - *Below) >= Settings.HalfOctaveGap;
}

// The list runs ear by ear in BothEars order: air octaves, then the needed half octaves in
// HalfOctaves order, then bone. Half octaves are appended after the octaves, not between them.
// AirThreshold is called twice per half octave.
std::vector<Place> RequiredPlaces(const AirThresholds& AirThreshold,
                                  const CoachSettings& Settings) {
    std::vector<Place> places;
    for (const ::Ear ear : BothEars) {
        for (const std::int16_t frequency : Settings.AirOctaves) {
            places.push_back({ear, false, frequency});
        }
        for (const CoachSettings::HalfOctave& half : Settings.HalfOctaves) {
            if (HalfOctaveNeeded(AirThreshold(ear, half.Below), AirThreshold(ear, half.Above),
                                 Settings)) {
                places.push_back({ear, false, half.Frequency});
            }
        }
        for (const std::int16_t frequency : Settings.BoneOctaves) {
            places.push_back({ear, true, frequency});
        }
    }
    return places;
}

} // namespace RuleBook
