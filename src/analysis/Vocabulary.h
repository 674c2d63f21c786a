#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string_view>

// The words every layer above the patient model uses for a test: which ear, which transducer and
// which conduction.
// The console and the model keep the specified 16-bit ear numbers, 0 left and 1 right; Index and
// EarOf convert at that edge.
enum class Ear : std::int16_t { Left = 0, Right = 1 };

// Left first, the order of files and tables.
inline constexpr std::array<Ear, 2> BothEars{Ear::Left, Ear::Right};

constexpr Ear OtherEar(Ear Tested) {
    return Tested == Ear::Left ? Ear::Right : Ear::Left;
}
constexpr std::int16_t Index(Ear Tested) {
    return static_cast<std::int16_t>(Tested);
}
// The ear of a console or model ear number: 1 is the right, any other the left.
constexpr Ear EarOf(std::int16_t Number) {
    return Number == 1 ? Ear::Right : Ear::Left;
}

// "left" or "right"; "Left" or "Right" with Capital.
std::string_view EarName(Ear Named, bool Capital = false);
// Writes the ear's name, for messages and test reports.
std::ostream& operator<<(std::ostream& Out, Ear Named);

namespace Expected {
enum class Transducer : std::int16_t { Earphone = 0, Insert = 1, Bone = 2 }; // console indexes
}

// Air conduction (earphone or insert) or bone conduction: an audiogram holds one point of each
// per ear and frequency.
enum class Conduction : std::int16_t { Air = 0, Bone = 1 };

Conduction ConductionOf(Expected::Transducer Transducer);
