#pragma once

#include "analysis/Vocabulary.h"
#include "patient/modSim.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// A target audiogram: what a tutor wants a patient to show, at the eight grid frequencies of each
// ear. Levels are dial levels in dB HL on the 5-dB grid.
namespace Cases {

// A threshold to show: a level, or no response up to the audiometer's maximum.
struct Threshold {
    std::optional<std::int16_t> Level; // empty: no response

    static Threshold At(std::int16_t Level) { return {Level}; }
    static Threshold NoResponse() { return {}; }
    bool operator==(const Threshold&) const = default;
};

// How the patient answers: Low steep and consistent, High shallow, inconsistent and slow to
// answer. The numbers are the patient's difficulty levels.
enum class Difficulty : std::int16_t { Low = 0, Medium = 1, High = 2 };

// "Low", "Medium" or "High"; the level of a name, empty for any other text.
std::string_view DifficultyName(Difficulty Level);
std::optional<Difficulty> DifficultyNamed(std::string_view Name);

inline constexpr std::int16_t AirMaximum = 120;
inline constexpr std::int16_t BoneMaximum = 75;

template <typename T> using PerFrequency = std::array<T, modSim::GridSize>;

struct EarTarget {
    PerFrequency<Threshold> Air{};
    // Empty where bone conduction equals air conduction (no air-bone gap).
    PerFrequency<std::optional<Threshold>> Bone{};
    // How many dB of every shown threshold the patient feigns: a multiple of 5, 0 for none.
    std::int16_t NonOrganic = 0;

    // The bone threshold to show at a grid index: where none is given, the air threshold, or no
    // response where that lies beyond the bone vibrator's maximum.
    Threshold BoneAt(std::size_t Index) const;
    bool operator==(const EarTarget&) const = default;
};

struct Target {
    std::array<EarTarget, 2> Ears{}; // by Index(Ear): left, right
    Difficulty Responses = Difficulty::Medium;

    const EarTarget& Of(Ear Side) const { return Ears[static_cast<std::size_t>(Index(Side))]; }
    EarTarget& Of(Ear Side) { return Ears[static_cast<std::size_t>(Index(Side))]; }
    // The ear with the lower mean air threshold (no response counting as 125 dB); the left on a
    // tie. A case history names it, and the textbook tests it first.
    Ear BetterEar() const;
    bool operator==(const Target&) const = default;
};

} // namespace Cases
