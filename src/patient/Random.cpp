#include "patient/Random.h"

float SeededRandom::NextUniform() {
    // The top 24 bits of a 32-bit draw scaled by 2^-24 fill a float mantissa exactly, so the
    // result is uniform on a grid in [0, 1) and can never round up to 1.
    const std::uint32_t bits = m_Engine() >> 8;
    return static_cast<float>(bits) * 0x1p-24f;
}

RandomSource& ProgramRandom() {
    static SeededRandom generator;
    return generator;
}
