/*
 * Returns queued draws oldest first; an unqueued draw fails the test and returns 0.5.
 */
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

float ScriptedRandom::NextUniform() {
    if (m_Draws.empty()) {
        ADD_FAILURE() << "a random draw was taken that the test did not queue";
        return 0.5f;
    }
    const float draw = m_Draws.front();
    m_Draws.pop_front();
    return draw;
}
