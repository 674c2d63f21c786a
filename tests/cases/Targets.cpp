/*
 * Turns short lists of levels into Cases ear and patient targets for tests, and reports where a
 * built patient departs from its target. Hearing fills an EarTarget's air and bone arrays position
 * by position through Of, which maps the NR value to a no-response threshold. Both puts two such
 * ears into one Target. Differences walks each ear, transducer and grid frequency. It compares the
 * built patient's ear threshold with the target, and its unmasked threshold with the one the
 * builder's result promised, writing one line for each mismatch.
 */
#include "Targets.h"

#include "analysis/Expected.h"

#include <sstream>

namespace TestTargets {

namespace {

// NR (-1000) becomes a no-response threshold; every other value, -1 included, becomes a threshold
// at that level.
Cases::Threshold Of(std::int16_t Level) {
    return Level == NR ? Cases::Threshold::NoResponse() : Cases::Threshold::At(Level);
}

// The order here sets the order of lines within each ear in the Differences text, where a kind is
// printed as its integer value.
constexpr std::array<Expected::Transducer, 3> Transducers{
    Expected::Transducer::Earphone, Expected::Transducer::Insert, Expected::Transducer::Bone};

// An empty optional, meaning no response, prints as "NR".
std::string Level(const std::optional<std::int16_t>& Shown) {
    return Shown ? std::to_string(*Shown) : "NR";
}

} // namespace

Cases::EarTarget Hearing(Levels Air, Levels Bone, std::int16_t NonOrganic) {
    Cases::EarTarget ear;
    std::size_t index = 0;
    // Values go into slots from index 0 upward; at() throws std::out_of_range if the list holds
    // more values than the array, and slots past a short list keep what a default EarTarget holds.
    for (const std::int16_t level : Air) {
        ear.Air.at(index++) = Of(level);
    }
    index = 0;
    for (const std::int16_t level : Bone) {
        // -1 leaves this bone slot as it was, yet the index still advances so later values keep
        // their frequency: Bone {-1, 20} leaves slot 0 alone and sets slot 1 to 20.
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

std::string Differences(const Cases::Target& Wanted, const Cases::Built& Result) {
    std::ostringstream out;
    const Patient& made = *Result.Made;
    for (const Ear side : BothEars) {
        for (const Expected::Transducer kind : Transducers) {
            for (std::size_t k = 0; k < modSim::GridSize; ++k) {
                const std::int16_t f = modSim::GridFrequencies[k];
                // Bone targets are read through BoneAt rather than the Bone array, so a slot
                // Hearing left unset still yields a level to compare.
                const auto want = kind == Expected::Transducer::Bone
                                      ? Wanted.Of(side).BoneAt(k).Level
                                      : Wanted.Of(side).Air[k].Level;
                const auto ear = Expected::EarThreshold(made, side, kind, f, 5);
                const auto unmasked = Expected::Unmasked(made, side, kind, f, 5).Level;
                const auto promised = Result.UnmaskedAt(side, kind, k).Level;
                // One mismatch of either kind writes a line such as "... 1000 Hz: ear 40 (want
                // 35), unmasked NR (promised 40)".
                if (ear != want || unmasked != promised) {
                    out << side << " " << static_cast<int>(kind) << " " << f << " Hz: ear "
                        << Level(ear) << " (want " << Level(want) << "), unmasked "
                        << Level(unmasked) << " (promised " << Level(promised) << ")\n";
                }
            }
        }
    }
    return out.str();
}

} // namespace TestTargets
