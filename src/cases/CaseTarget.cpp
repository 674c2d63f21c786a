/*
 * Names difficulties by their position in a three-name table, gives a bone threshold where a
 * target leaves it out, and picks the better ear by comparing the two ears' summed air thresholds.
 */
#include "cases/CaseTarget.h"

#include <array>

namespace Cases {

namespace {

constexpr std::array<std::string_view, 3> DifficultyNames{"Low", "Medium", "High"};
constexpr int NoResponseWeight = 125; // one step above the air maximum

int AirSum(const EarTarget& Ear) {
    int sum = 0;
    for (const Threshold& air : Ear.Air) {
        sum += air.Level.value_or(NoResponseWeight);
    }
    return sum;
}

} // namespace

std::string_view DifficultyName(Difficulty Level) {
    return DifficultyNames.at(static_cast<std::size_t>(Level));
}

std::optional<Difficulty> DifficultyNamed(std::string_view Name) {
    for (std::size_t index = 0; index < DifficultyNames.size(); ++index) {
        if (DifficultyNames[index] == Name) {
            return static_cast<Difficulty>(index);
        }
    }
    return std::nullopt;
}

Threshold EarTarget::BoneAt(std::size_t Index) const {
    if (Bone[Index]) {
        return *Bone[Index];
    }
    const Threshold& air = Air[Index];
    // Air 80 with no bone given shows no response, since 80 exceeds 75; air 75 shows 75;
    // no-response air stays no response.
    return air.Level && *air.Level > BoneMaximum ? Threshold::NoResponse() : air;
}

Ear Target::BetterEar() const {
    // Both ears hold eight values, so the sums order the ears as means would; the strict less-than
    // gives the left ear on a tie.
    return AirSum(Of(Ear::Right)) < AirSum(Of(Ear::Left)) ? Ear::Right : Ear::Left;
}

} // namespace Cases
