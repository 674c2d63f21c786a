/*
 * Checks that Staircases::FromLog groups channel 1 presentations into staircases by ear,
 * transducer and frequency, and records each step's level, response, masking and log position. It
 * also attaches the audiogram point stored for the same place. Staircases::ForPlace then picks a
 * staircase by ear, conduction and frequency. Presentation1 builds each entry with the tone on the
 * right ear and optional continuous noise on the left.
 */
#include "session/Staircase.h"

#include <gtest/gtest.h>

namespace {

using namespace LogEntries;
using Expected::Transducer;

// A channel 1 presentation of the right ear at Frequency, with the noise on the left ear at
// Noise dB when given.
LogEntry Presentation1(std::int16_t Level, bool Responded, std::int16_t Frequency = 1000,
                       std::optional<std::int16_t> Noise = std::nullopt,
                       Transducer Through = Transducer::Earphone) {
    // Channel 2 sounds only when a noise level is given; otherwise it is silent at level 0.
    ConsoleSnapshot console{.ToneFrequency = Frequency,
                            .NoiseFrequency = Frequency,
                            .Channel1 = {.Ear = 1,
                                         .Transducer = static_cast<std::int16_t>(Through),
                                         .Level = Level,
                                         .Sounding = true},
                            .Channel2 = {.Ear = 0,
                                         .Source = 1,
                                         .Level = Noise.value_or(0),
                                         .Continuous = Noise.has_value(),
                                         .Sounding = Noise.has_value()}};
    ResponseDecision decision;
    decision.Responded = Responded;
    // Every entry is at time 0, not ascending, with no end, so only the settings and the response
    // tell the steps apart.
    return {0, Presented{1, console, false, decision, std::nullopt}};
}

TEST(Staircase, OnePerEarTransducerAndFrequencyWithMaskingAndTheStoredPoint) {
    // The PresentLink entry at index 3 is skipped, and the 45 dB noise on the left ear makes the
    // fifth entry a masked step of the 1000 Hz earphone staircase.
    const std::vector<LogEntry> log = {
        Presentation1(40, true),           Presentation1(30, false),
        Presentation1(50, true, 2000),     {0, PresentLink{true}},
        Presentation1(35, true, 1000, 45), Presentation1(35, false, 1000, 60, Transducer::Insert),
    };
    const AudiogramPoint stored{
        .Ear = Ear::Right, .Frequency = 1000, .Level = 35, .Responded = true, .Masking = std::nullopt};
    const std::vector<Staircase> staircases = Staircases::FromLog(log, TraineeAudiogram({stored}));
    ASSERT_EQ(staircases.size(), 3u);

    const Staircase& earphone = staircases[0];
    EXPECT_EQ(earphone.Frequency, 1000);
    EXPECT_EQ(earphone.Transducer, Transducer::Earphone);
    // The first field numbers the steps from 1; the last is the entry's index in the log: 0, 1 and
    // 4, passing the 2000 Hz entry at 2 and the link at 3.
    EXPECT_EQ(earphone.Steps, (std::vector<StaircaseStep>{{1, 40, true, std::nullopt, 0},
                                                          {2, 30, false, std::nullopt, 1},
                                                          {3, 35, true, 45, 4}}));
    EXPECT_EQ(earphone.Stored, stored);
    EXPECT_EQ(staircases[1].Frequency, 2000);
    EXPECT_EQ(staircases[1].Stored, std::nullopt);
    EXPECT_EQ(staircases[2].Transducer, Transducer::Insert);
    // The stored point joins only the earphone staircase at 1000 Hz, not the insert one at the
    // same frequency.
    EXPECT_EQ(staircases[2].Stored, std::nullopt) << "the point was found with the earphone";

    // Two right-ear 1000 Hz staircases exist here, and the earphone one is picked.
    const auto picked = Staircases::ForPlace(staircases, {Ear::Right, Conduction::Air, 1000});
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->Transducer, Transducer::Earphone);
    EXPECT_FALSE(Staircases::ForPlace(staircases, {Ear::Left, Conduction::Air, 1000}));
    EXPECT_EQ(Staircases::ForPlace(staircases, {Ear::Right, Conduction::Air, 2000})->Frequency, 2000);
}

TEST(Staircase, NoiseOnTheSameEarAndChannel2PresentationsAreNotPartOfIt) {
    LogEntry sameEar = Presentation1(40, true, 1000, 50);
    // Moving the noise to ear 1 puts it on the tone's ear, so the step records no masking level.
    std::get<Presented>(sameEar.What).Console.Channel2.Ear = 1;
    LogEntry masker = Presentation1(40, true);
    // A channel 2 presentation adds no step, leaving one staircase with one step.
    std::get<Presented>(masker.What).Channel = 2;
    const std::vector<Staircase> staircases = Staircases::FromLog({sameEar, masker}, {});
    ASSERT_EQ(staircases.size(), 1u);
    ASSERT_EQ(staircases[0].Steps.size(), 1u);
    EXPECT_EQ(staircases[0].Steps[0].MaskingLevel, std::nullopt);
}

} // namespace
