/*
 * Tests the expected audiogram that Expected::Audiogram builds from a hand-made patient. The tests
 * check how many points it holds and which frequencies each transducer covers. They also check
 * which points need masking and what the masking function and the threshold step give each point.
 * Each test reads points through Find, which returns null for an ear, transducer and frequency
 * that has no point.
 */
#include "HandMadePatients.h"
#include "analysis/Expected.h"

#include <gtest/gtest.h>

using namespace HandMadePatients;
using Expected::Transducer;

namespace {

constexpr Ear Left = Ear::Left;
constexpr Ear Right = Ear::Right;

TEST(Audiogram, HoldsBothEarsThreeTransducersAndBoneUpTo4000Hz) {
    const Expected::AudiogramData audiogram = Expected::Audiogram(Patient());
    EXPECT_EQ(audiogram.Step, 5);
    // Two ears, each with 8 + 8 + 6 points, where the 6 are the bone frequencies checked next,
    // which gives 44 points in all.
    ASSERT_EQ(audiogram.Points.size(), 2u * (8 + 8 + 6));
    EXPECT_EQ(Expected::AudiogramFrequencies(Transducer::Bone),
              (std::vector<std::int16_t>{250, 500, 1000, 2000, 3000, 4000}));
    EXPECT_EQ(Expected::AudiogramFrequencies(Transducer::Insert).back(), 8000);
    // Bone stops at 4000 Hz, so Find has no bone point at 6000 Hz and gives null.
    EXPECT_EQ(audiogram.Find(Left, Transducer::Bone, 6000), nullptr);
    const Expected::TestPoint* point = audiogram.Find(Right, Transducer::Insert, 8000);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Ear, Right);
    EXPECT_EQ(point->Transducer, Transducer::Insert);
    EXPECT_EQ(point->Frequency, 8000);
}

// Air conduction of the default patient needs no masking; its right bone conduction does.
TEST(Audiogram, DefaultPatientNeedsMaskingOnlyForRightBone) {
    const Expected::AudiogramData audiogram = Expected::Audiogram(Patient());
    for (const Expected::TestPoint& point : audiogram.Points) {
        SCOPED_TRACE(testing::Message() << point.Ear << " " << static_cast<int>(point.Transducer)
                                        << " " << point.Frequency);
        const bool rightBone = point.Ear == Right && point.Transducer == Transducer::Bone;
        EXPECT_EQ(point.MaskingNeeded, rightBone);
        EXPECT_EQ(point.Masking.has_value(), rightBone);
        // At a 5 dB step the default patient's ear thresholds are 15 dB on the left and 35 dB on
        // the right, for bone as well as air.
        EXPECT_EQ(point.EarThreshold, point.Ear == Left ? 15 : 35);
        // A right bone tone is first answered at 25 dB, and by the left ear. That is 10 dB under
        // the right ear's own 35 dB, which is why only right bone needs masking.
        EXPECT_EQ(point.Unmasked.Level, rightBone ? 25 : *point.EarThreshold);
        EXPECT_EQ(point.Unmasked.SideHeard, rightBone ? Left : point.Ear);
    }
    const Expected::TestPoint* bone = audiogram.Find(Right, Transducer::Bone, 2000);
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->Masking->NoiseTransducer, Transducer::Earphone);
    EXPECT_EQ(bone->Masking->MinimumMasking, 25);
}

TEST(Audiogram, MasksShadowsAndChoosesTheNoiseTransducer) {
    const Expected::AudiogramData audiogram = Expected::Audiogram(UnilateralLoss());
    const Expected::TestPoint* earphone = audiogram.Find(Right, Transducer::Earphone, 500);
    ASSERT_NE(earphone, nullptr);
    // The right earphone tone crosses the head at 40 dB to a 0 dB left cochlea, so it is heard on
    // the left at 45 dB, far under the right ear's 75 dB.
    EXPECT_TRUE(earphone->MaskingNeeded);
    EXPECT_EQ(earphone->Unmasked.Level, 45);
    EXPECT_EQ(earphone->Unmasked.SideHeard, Left);
    EXPECT_EQ(earphone->EarThreshold, 75);
    // Minimum masking 25 and over-masking 110 give the plateau width 110 - 25 = 85.
    EXPECT_EQ(earphone->Masking->PlateauWidth, 85);

    const Expected::TestPoint* insert = audiogram.Find(Right, Transducer::Insert, 500);
    ASSERT_NE(insert, nullptr);
    // Inserts cross the head at 75 dB, so the right ear answers its own 75 dB tone first and no
    // shadow appears.
    EXPECT_FALSE(insert->MaskingNeeded);
    EXPECT_FALSE(insert->Masking.has_value());

    Patient deaf = UnilateralLoss();
    // A right cochlea at 120 dB never answers, so there is no ear threshold. The left ear still
    // hears the crossed tone, so masking is still needed, and for an insert test it is given
    // through the insert.
    SetAll(deaf, &Patient::SetRabsThreshSignal, 120);
    const Expected::AudiogramData dead = Expected::Audiogram(deaf);
    const Expected::TestPoint* deadInsert = dead.Find(Right, Transducer::Insert, 4000);
    ASSERT_NE(deadInsert, nullptr);
    EXPECT_TRUE(deadInsert->MaskingNeeded);
    EXPECT_FALSE(deadInsert->EarThreshold.has_value());
    EXPECT_EQ(deadInsert->Masking->NoiseTransducer, Transducer::Insert);
}

TEST(Audiogram, NothingToMaskWhenNothingIsAnswered) {
    Patient patient;
    // With both cochleas at 120 dB nothing is heard at all, so no shadow exists and no point needs
    // masking.
    SetAll(patient, &Patient::SetLabsThreshSignal, 120);
    SetAll(patient, &Patient::SetRabsThreshSignal, 120);
    for (const Expected::TestPoint& point : Expected::Audiogram(patient).Points) {
        EXPECT_FALSE(point.Unmasked.Level.has_value());
        EXPECT_FALSE(point.EarThreshold.has_value());
        EXPECT_FALSE(point.MaskingNeeded);
    }
}

TEST(Audiogram, StepOfOneDecibel) {
    const Expected::AudiogramData audiogram = Expected::Audiogram(Patient(), 1);
    EXPECT_EQ(audiogram.Step, 1);
    // At a 1 dB step the ascending approach gives threshold + 2 dB: the left ear answers at 12 dB
    // and the left-heard right bone tone at 22 dB.
    EXPECT_EQ(audiogram.Find(Left, Transducer::Earphone, 250)->EarThreshold, 12);
    EXPECT_EQ(audiogram.Find(Right, Transducer::Bone, 4000)->Unmasked.Level, 22);
}

} // namespace
