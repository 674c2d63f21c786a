/*
 * Checks IsAscending, which takes the old and new console states, the presenting channel and
 * whether the last two presentations were answered, and says whether the new presentation counts
 * as ascending. Each row changes one thing against a fixed old state (both frequencies 1000,
 * levels 30 and 40). Together the rows show that each of three conditions is enough on its own: no
 * answer to either of the last two presentations, a change of both frequencies, or a level rise on
 * the presenting channel.
 */
#include "console/AscendingRule.h"

#include <gtest/gtest.h>

using AscendingRule::IsAscending;
using AscendingRule::PresentingChannel;

namespace {

StimulusState Console(std::int16_t Tone, std::int16_t Noise, std::int16_t Level1,
                      std::int16_t Level2) {
    // Level1 goes into the first entry only and Level2 into the other two, which is how the rows
    // move one channel's level at a time.
    return {{Tone, 0, Level1, false}, {Tone, 1, Level2, false}, {Noise, 1, Level2, false}};
}

TEST(AscendingRuleTest, EachOfTheThreeConditionsIsEnough) {
    const StimulusState old = Console(1000, 1000, 30, 40);
    struct Case {
        const char* Name;
        StimulusState New;
        PresentingChannel Channel;
        bool LastResponded;
        bool PreviousResponded;
        bool Ascending;
    };
    const Case cases[] = {
        {"nothing changed after a response", old, PresentingChannel::Signal, true, false, false},
        {"nothing changed, only the last answered", old, PresentingChannel::Signal, false, true,
         false},
        {"neither of the last two answered", old, PresentingChannel::Signal, false, false, true},
        {"both frequencies changed", Console(2000, 2000, 30, 40), PresentingChannel::Signal, true,
         true, true},
        {"only the tone frequency changed", Console(2000, 1000, 30, 40), PresentingChannel::Signal,
         true, true, false},
        {"only the noise frequency changed", Console(1000, 2000, 30, 40), PresentingChannel::Masker,
         true, true, false},
        {"channel 1 up, channel 1 presenting", Console(1000, 1000, 35, 40),
         PresentingChannel::Signal, true, true, true},
        {"channel 1 up, channel 2 presenting", Console(1000, 1000, 35, 40),
         PresentingChannel::Masker, true, true, false},
        {"channel 2 up, channel 2 presenting", Console(1000, 1000, 30, 45),
         PresentingChannel::Masker, true, true, true},
        {"channel 2 up, channel 1 presenting", Console(1000, 1000, 30, 45),
         PresentingChannel::Signal, true, true, false},
        {"channel 1 down", Console(1000, 1000, 25, 40), PresentingChannel::Signal, true, true,
         false},
    };
    for (const Case& c : cases) {
        // Tags any failure with the row's name, since every row fails at the same line of the
        // loop.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(IsAscending(old, c.New, c.Channel, c.LastResponded, c.PreviousResponded),
                  c.Ascending);
    }
}

} // namespace
