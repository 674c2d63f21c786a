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
    // std::mt19937 with 32-bit words: the same sequence (the engine works on 32 bits whatever it
    // stores), generated in less than half the time of the 64-bit words it stores on Linux.
    using Engine = std::mersenne_twister_engine<
        std::uint32_t, std::mt19937::word_size, std::mt19937::state_size, std::mt19937::shift_size,
        std::mt19937::mask_bits, std::mt19937::xor_mask, std::mt19937::tempering_u,
        std::mt19937::tempering_d, std::mt19937::tempering_s, std::mt19937::tempering_b,
        std::mt19937::tempering_t, std::mt19937::tempering_c, std::mt19937::tempering_l,
        std::mt19937::initialization_multiplier>;
    Engine m_Engine;
};

// The program's generator: a SeededRandom that is never reseeded, so every run repeats the same
// sequence of draws.
RandomSource& ProgramRandom();
