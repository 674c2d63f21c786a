#pragma once

#include <cstdint>
#include <random>

// Source of the uniform draws that make a virtual patient's responses vary.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A draw in [0, 1): zero included, one never.
    virtual float NextUniform() = 0;
};

// A generator that starts from the same fixed seed every time it is made.
class SeededRandom final : public RandomSource {
public:
    float NextUniform() override;

private:
    static constexpr std::uint32_t FixedSeed = 19937u;
    std::mt19937 m_Engine{FixedSeed};
};

// The program's generator: a SeededRandom that is never reseeded, so every run repeats the same
// sequence of draws.
RandomSource& ProgramRandom();
