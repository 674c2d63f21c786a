#include "HandMadePatients.h"
#include "analysis/Expected.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

using namespace HandMadePatients;
using Expected::Transducer;

namespace {

constexpr Ear Left = Ear::Left;
constexpr Ear Right = Ear::Right;
constexpr std::optional<std::int16_t> None = std::nullopt;

struct ThresholdCase {
    ::Ear Ear;
    Transducer Kind;
    std::int16_t Step;
    std::optional<std::int16_t> Unmasked;
    ::Ear SideHeard;
    std::optional<std::int16_t> EarThreshold;
};

// Checks each case at every frequency: the hand-made patients are flat across the grid.
void ExpectThresholds(const Patient& Source, const std::vector<ThresholdCase>& Cases) {
    for (const ThresholdCase& c : Cases) {
        for (const std::int16_t frequency : Expected::AudiogramFrequencies(c.Kind)) {
            SCOPED_TRACE(testing::Message()
                         << "ear " << c.Ear << ", transducer " << static_cast<int>(c.Kind)
                         << ", step " << c.Step << ", " << frequency << " Hz");
            const Expected::Threshold unmasked =
                Expected::Unmasked(Source, c.Ear, c.Kind, frequency, c.Step);
            EXPECT_EQ(unmasked.Level, c.Unmasked);
            EXPECT_EQ(unmasked.SideHeard, c.SideHeard);
            EXPECT_EQ(Expected::EarThreshold(Source, c.Ear, c.Kind, frequency, c.Step),
                      c.EarThreshold);
        }
    }
}

// An ascending approach moves the function up by half the up-down difference (1 dB), and the
// probability must exceed 0.5: a tone counts from 2 dB above the threshold at the cochlea.
TEST(ExpectedThreshold, DefaultPatientAnswersFromItsThresholdsInQuiet) {
    ExpectThresholds(Patient(), {
                                    {Left, Transducer::Earphone, 1, 12, Left, 12},
                                    {Left, Transducer::Earphone, 5, 15, Left, 15},
                                    {Right, Transducer::Earphone, 1, 32, Right, 32},
                                    {Right, Transducer::Earphone, 5, 35, Right, 35},
                                    {Left, Transducer::Insert, 5, 15, Left, 15},
                                    {Right, Transducer::Insert, 5, 35, Right, 35},
                                    {Left, Transducer::Bone, 1, 12, Left, 12},
                                    {Left, Transducer::Bone, 5, 15, Left, 15},
                                });
}

// The bone vibrator crosses the head with only 10 dB, and the left cochlea hears 20 dB better:
// right bone tones are answered by the left ear first.
TEST(ExpectedThreshold, DefaultPatientHearsRightBoneTonesOnTheLeft) {
    ExpectThresholds(Patient(), {
                                    {Right, Transducer::Bone, 1, 22, Left, 32},
                                    {Right, Transducer::Bone, 5, 25, Left, 35},
                                });
}

TEST(ExpectedThreshold, UnilateralLossCrossHearsAtTheInterauralAttenuation) {
    ExpectThresholds(UnilateralLoss(), {
                                           {Left, Transducer::Earphone, 5, 5, Left, 5},
                                           // 40 dB across the head to a 0-dB cochlea.
                                           {Right, Transducer::Earphone, 5, 45, Left, 75},
                                           {Right, Transducer::Earphone, 1, 42, Left, 72},
                                           // Inserts cross at 75 dB: the right ear is first.
                                           {Right, Transducer::Insert, 5, 75, Right, 75},
                                           {Right, Transducer::Bone, 5, 15, Left, 75},
                                       });
}

TEST(ExpectedThreshold, ConductiveLossLeavesBoneBetterThanAir) {
    ExpectThresholds(RightConductiveLoss(), {
                                                {Right, Transducer::Earphone, 5, 55, Right, 55},
                                                {Right, Transducer::Insert, 5, 55, Right, 55},
                                                {Right, Transducer::Bone, 5, 15, Left, 25},
                                                {Left, Transducer::Bone, 5, 5, Left, 5},
                                            });
}

TEST(ExpectedThreshold, NonOrganicLossOnOneSideRaisesOnlyThatSidesAirConduction) {
    Patient patient;
    SetAll(patient, &Patient::SetLabsThreshSignal, 0);
    SetAll(patient, &Patient::SetRabsThreshSignal, 0);
    SetAll(patient, &Patient::SetLearphoneNOHL, 30);
    ExpectThresholds(patient, {
                                  {Left, Transducer::Earphone, 5, 35, Left, 35},
                                  {Left, Transducer::Insert, 5, 35, Left, 35},
                                  {Left, Transducer::Bone, 5, 5, Left, 5},
                                  {Right, Transducer::Earphone, 5, 5, Right, 5},
                              });
}

// The decision takes the better-hearing side's non-organic loss off both ears: a right tone
// heard better across the head on the left carries the left ear's loss.
TEST(ExpectedThreshold, OtherEarsNonOrganicLossRaisesTheUnmaskedThreshold) {
    Patient patient = UnilateralLoss();
    SetAll(patient, &Patient::SetLearphoneToR, 60);
    SetAll(patient, &Patient::SetRearphoneToL, 60);
    SetAll(patient, &Patient::SetLearphoneNOHL, 50);
    ExpectThresholds(patient, {{Right, Transducer::Earphone, 5, 115, Left, 75}});
}

TEST(ExpectedThreshold, NoResponseAtTheMaximum) {
    Patient patient;
    SetAll(patient, &Patient::SetLabsThreshSignal, 120);
    SetAll(patient, &Patient::SetRabsThreshSignal, 120);
    // The side is that of the decision at the maximum, where the tone is nearest the test ear.
    ExpectThresholds(patient, {
                                  {Left, Transducer::Earphone, 5, None, Left, None},
                                  {Right, Transducer::Earphone, 1, None, Right, None},
                                  {Left, Transducer::Bone, 5, None, Left, None},
                                  {Right, Transducer::Bone, 5, None, Right, None},
                              });
}

TEST(ExpectedThreshold, BoneStopsAtItsOwnMaximum) {
    Patient patient = UnilateralLoss();
    SetAll(patient, &Patient::SetRabsThreshSignal, 72);
    EXPECT_EQ(Expected::EarThreshold(patient, Right, Transducer::Bone, 1000, 1), 74);
    EXPECT_EQ(Expected::EarThreshold(patient, Right, Transducer::Bone, 1000, 5), 75);
    SetAll(patient, &Patient::SetRabsThreshSignal, 74);
    EXPECT_EQ(Expected::EarThreshold(patient, Right, Transducer::Bone, 1000, 5), None);
    EXPECT_EQ(Expected::EarThreshold(patient, Right, Transducer::Earphone, 1000, 5), 80);
}

// With the noise kept from the test cochlea, only central masking moves the left threshold: the
// noise at the right cochlea is 55 dB over that ear's onset, shifted by the right ear's slope.
// A slope of 0 leaves the central component at the threshold in quiet with or without noise, and
// the power sum of the two lifts the threshold by 3 dB.
TEST(ExpectedThreshold, CentralMaskingRaisesTheMaskedThreshold) {
    struct Case {
        float Slope;
        std::int16_t Unmasked;
        std::int16_t Masked;
    };
    for (const Case c :
         {Case{0.0f, 5, 6}, Case{0.2f, 2, 13}, Case{0.5f, 2, 30}, Case{1.0f, 2, 57}}) {
        SCOPED_TRACE(c.Slope);
        Patient patient = NoCrossHearing();
        for (std::int16_t index = 0; index < modSim::GridSize; ++index) {
            patient.SetRcentMaskSlope(index, c.Slope);
        }
        EXPECT_EQ(Expected::Unmasked(patient, Left, Transducer::Earphone, 1000, 1).Level,
                  c.Unmasked);
        const Expected::Threshold masked = Expected::Masked(patient, Left, Transducer::Earphone,
                                                            1000, 1, Transducer::Earphone, 80);
        EXPECT_EQ(masked.Level, c.Masked);
        EXPECT_EQ(masked.SideHeard, Left);
    }
}

// Off the grid the parameters are interpolated at the test frequency, the noise's included.
TEST(ExpectedThreshold, BetweenGridFrequenciesTheInterpolatedThresholdCounts) {
    Patient patient;
    patient.SetLabsThreshSignal(2, 20); // 1000 Hz
    patient.SetLabsThreshSignal(3, 30); // 2000 Hz
    EXPECT_EQ(Expected::EarThreshold(patient, Left, Transducer::Earphone, 1500, 1), 27);
    EXPECT_EQ(Expected::Unmasked(patient, Left, Transducer::Earphone, 1500, 1).Level, 27);
}

TEST(ExpectedThreshold, RejectsAnEarOrStepThatNoTestHas) {
    const Patient patient;
    EXPECT_THROW(Expected::Unmasked(patient, static_cast<Ear>(2), Transducer::Earphone, 1000, 5),
                 std::invalid_argument);
    EXPECT_THROW(Expected::EarThreshold(patient, static_cast<Ear>(-1), Transducer::Bone, 1000, 5),
                 std::invalid_argument);
    EXPECT_THROW(
        Expected::Masked(patient, Left, Transducer::Earphone, 1000, 0, Transducer::Earphone, 40),
        std::invalid_argument);
    EXPECT_THROW(Expected::Unmasked(patient, Left, static_cast<Transducer>(3), 1000, 5),
                 std::invalid_argument);
}

} // namespace
