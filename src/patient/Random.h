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

// A generator that starts from the same seed every time it is made: the program's fixed seed
// unless another is given (an exam's).
class SeededRandom final : public RandomSource {
public:
    static constexpr std::uint32_t FixedSeed = 19937u;

    explicit SeededRandom(std::uint32_t Seed = FixedSeed) : m_Engine(Seed) {}
    float NextUniform() override;

private:
    std::mt19937 m_Engine;
};

// The program's generator: a SeededRandom that is never reseeded, so every run repeats the same
// sequence of draws.
RandomSource& ProgramRandom();
