/*
 * Runs guided Stenger tests with a TextbookTrainee at the console and checks their results, the
 * console setup a test makes, and when an audiogram suggests one. The fixture searches both ears
 * at 1000 Hz by earphone and asks StengerTest::Suggest for a setup. It runs that setup to its end
 * and returns nothing when there is none.
 */
#include "support/TextbookTrainee.h"

#include <gtest/gtest.h>

namespace {

constexpr Ear Left = Ear::Left;
constexpr Ear Right = Ear::Right;

// Both ears at 1000 Hz, then the Stenger test the audiogram suggests.
class StengerAtTheConsole : public ::testing::Test {
protected:
    std::optional<StengerRecord> Run() {
        for (const Ear ear : {Left, Right}) {
            trainee.Tone(ear, Expected::Transducer::Earphone, 1000);
            trainee.Search();
        }
        const auto setup = StengerTest::Suggest(trainee.audiogram);
        if (!setup) {
            return std::nullopt;
        }
        StengerTest test(*setup);
        trainee.RunStenger(test);
        return test.Result();
    }

    TextbookTrainee trainee;
};

TEST_F(StengerAtTheConsole, ANonOrganicLossOnOneSideIsPositive) {
    // SetRearphoneNOHL is set to 40 for each k from 0 to 7 before the search, and the right ear's
    // threshold then comes out at 75.
    for (std::int16_t k = 0; k < 8; ++k) {
        trainee.Tested().SetRearphoneNOHL(k, 40);
    }
    const auto result = Run();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Positive);
    EXPECT_EQ(result->PoorerEar, Right);
    EXPECT_EQ(result->PoorerThreshold, 75) << "30 dB and 40 dB of it non-organic";
    // The true threshold is 30 dB: the right ear's tone takes over from 15 dB above it, where it
    // is as loud as the left ear's tone 10 dB above its threshold.
    EXPECT_EQ(result->MinimumInterference, 45);
    const std::string explained = ExplainStenger(*result);
    EXPECT_NE(explained.find("Positive at 1000 Hz"), std::string::npos) << explained;
    EXPECT_NE(explained.find("45 dB HL"), std::string::npos) << explained;
}

TEST_F(StengerAtTheConsole, AnOrganicLossIsNegative) {
    const auto result = Run();
    // With no change the ears differ by 20 dB, enough for Suggest. A negative result reports no
    // minimum interference level.
    ASSERT_TRUE(result) << "the default patient's ears differ by 20 dB";
    EXPECT_FALSE(result->Positive);
    EXPECT_EQ(result->MinimumInterference, std::nullopt);
    EXPECT_NE(ExplainStenger(*result).find("Negative"), std::string::npos);
}

TEST_F(StengerAtTheConsole, SetsTheConsoleUpAsTheTestNeedsIt) {
    // Prepare must put the poorer left ear on channel 1 at 50, 10 below its 60 dB threshold. The
    // better right ear goes on channel 2 at 30, 10 above its 20. Both use transducer 1 and source
    // 0, with presentations linked and levels not.
    const StengerSetup setup{.Frequency = 2000,
                             .Transducer = Expected::Transducer::Insert,
                             .BetterEar = Right,
                             .BetterThreshold = 20,
                             .PoorerThreshold = 60};
    trainee.form.chkCh2ContinuousClick(true);
    StengerTest(setup).Prepare(trainee.form);
    const ConsoleSnapshot console = trainee.form.Snapshot();
    EXPECT_EQ(console.ToneFrequency, 2000);
    EXPECT_TRUE(console.PresentLink);
    EXPECT_FALSE(console.LevelLink);
    EXPECT_EQ(console.Channel1,
              (ChannelSettings{.Ear = Index(Left), .Transducer = 1, .Source = 0, .Level = 50}));
    EXPECT_EQ(console.Channel2,
              (ChannelSettings{.Ear = Index(Right), .Transducer = 1, .Source = 0, .Level = 30}));
}

TEST(StengerSuggestion, NeedsTwentyDecibelsBetweenTheEars) {
    TraineeAudiogram audiogram;
    audiogram.Store({Left, Expected::Transducer::Earphone, 1000, 10, true, std::nullopt});
    audiogram.Store({Right, Expected::Transducer::Earphone, 1000, 25, true, std::nullopt});
    // At 1000 Hz the ears are only 15 dB apart, so no test is suggested.
    EXPECT_EQ(StengerTest::Suggest(audiogram), std::nullopt);
    // At 2000 Hz the right ear by insert (5) and the left by earphone (40) differ by 35. The setup
    // takes that frequency, the earphone transducer, right as the better ear, and both thresholds.
    audiogram.Store({Right, Expected::Transducer::Insert, 2000, 5, true, std::nullopt});
    audiogram.Store({Left, Expected::Transducer::Earphone, 2000, 40, true, std::nullopt});
    const auto setup = StengerTest::Suggest(audiogram);
    ASSERT_TRUE(setup);
    EXPECT_EQ(*setup, (StengerSetup{2000, Expected::Transducer::Earphone, Right, 5, 40}));
}

} // namespace
