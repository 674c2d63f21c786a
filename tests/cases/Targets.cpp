#include "Targets.h"

namespace TestTargets {

namespace {

Cases::Threshold Of(std::int16_t Level) {
    return Level == NR ? Cases::Threshold::NoResponse() : Cases::Threshold::At(Level);
}

} // namespace

Cases::EarTarget Hearing(Levels Air, Levels Bone, std::int16_t NonOrganic) {
    Cases::EarTarget ear;
    std::size_t index = 0;
    for (const std::int16_t level : Air) {
        ear.Air.at(index++) = Of(level);
    }
    index = 0;
    for (const std::int16_t level : Bone) {
        if (level != -1) {
            ear.Bone.at(index) = Of(level);
        }
        ++index;
    }
    ear.NonOrganic = NonOrganic;
    return ear;
}

Cases::Target Both(const Cases::EarTarget& Left, const Cases::EarTarget& Right,
                   Cases::Difficulty Responses) {
    Cases::Target target;
    target.Of(::Ear::Left) = Left;
    target.Of(::Ear::Right) = Right;
    target.Responses = Responses;
    return target;
}

} // namespace TestTargets
