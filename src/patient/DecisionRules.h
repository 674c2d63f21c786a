#pragma once

#include <cstdint>

// Small rules of the response decision shared by both of its evaluations.
namespace DecisionRules {

// 0 when the threshold in quiet is at least as large as both maskings, else 1 when peripheral
// masking is at least as large as central masking, else 2.
inline std::int16_t PrincipalMasker(std::int16_t Quiet, std::int16_t Peripheral,
                                    std::int16_t Central) {
    if (Quiet >= Peripheral && Quiet >= Central) {
        return 0;
    }
    return Peripheral >= Central ? 1 : 2;
}

// The side heard: left only when the left level is strictly higher.
inline std::int16_t SideOf(float Left, float Right) {
    return Left > Right ? 0 : 1;
}

// X moved by half the up-down difference U: up for an ascending approach, down otherwise.
inline float ShiftedLevel(std::int16_t U, bool Ascending, float X) {
    return static_cast<float>(Ascending ? X - U / 2.0 : X + U / 2.0);
}

// The psychometric function of width W: 0 at -W, 0.1 at -W/2, 0.5 at 0, 0.9 at W/2, 1 at W.
inline float PiecewiseProbability(float W, float Shifted) {
    const float lowest = -W;
    const float lowerHalf = -W / 2;
    const float upperHalf = W / 2;
    // Tested in order, so a width of 0 gives a step at 0 without any division.
    if (Shifted < lowest) {
        return 0;
    }
    if (Shifted < lowerHalf) {
        return static_cast<float>(0.2 * (Shifted + W) / W);
    }
    if (Shifted < upperHalf) {
        return static_cast<float>(0.8 * (Shifted + W / 2) / W + 0.1);
    }
    if (Shifted < W) {
        return static_cast<float>(0.2 * (Shifted - W / 2) / W + 0.9);
    }
    return 1;
}

// Probability that at least one of two ears responds.
inline float EitherEar(float Left, float Right) {
    return 1 - (1 - Right) * (1 - Left);
}

} // namespace DecisionRules
