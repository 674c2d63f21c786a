#pragma once

#include "patient/Random.h"

#include <deque>

// A random source that hands out the draws a test queues, and fails the test when it runs dry.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> Draws) : m_Draws(Draws) {}

    void Queue(float Draw) { m_Draws.push_back(Draw); }
    std::size_t Remaining() const { return m_Draws.size(); }
    float NextUniform() override;

private:
    std::deque<float> m_Draws;
};
