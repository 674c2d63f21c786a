#include "HandMadePatients.h"
#include "analysis/Expected.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using namespace HandMadePatients;
using Expected::Transducer;

namespace {

constexpr Ear Right = Ear::Right;
constexpr Ear Left = Ear::Left;
constexpr std::optional<std::int16_t> None = std::nullopt;
constexpr std::int16_t Step = 5;

Patient DefaultPatient() {
    return Patient();
}

// The unilateral loss with the earphones crossing at 60 dB and a non-organic loss on the left.
Patient LeftNonOrganicOverRightLoss() {
    Patient patient = UnilateralLoss();
    SetAll(patient, &Patient::SetLearphoneToR, 60);
    SetAll(patient, &Patient::SetRearphoneToL, 60);
    SetAll(patient, &Patient::SetLearphoneNOHL, 50);
    return patient;
}

Patient DeadRightEar() {
    Patient patient = UnilateralLoss();
    SetAll(patient, &Patient::SetRabsThreshSignal, 120);
    SetAll(patient, &Patient::SetLearphoneToR, 60);
    SetAll(patient, &Patient::SetRearphoneToL, 60);
    return patient;
}

// The right cochlea 50 dB worse than the left: a 60 dB sensorineural loss.
Patient RightSensorineuralLoss() {
    Patient patient;
    SetAll(patient, &Patient::SetLabsThreshSignal, 5);
    SetAll(patient, &Patient::SetRabsThreshSignal, 55);
    return patient;
}

struct MaskingCase {
    const char* Name;
    Patient (*Make)();
    ::Ear Ear;
    Transducer Kind;
    std::vector<std::pair<std::int16_t, std::optional<std::int16_t>>> Samples; // noise, masked
    std::optional<std::int16_t> Minimum, Over, Width;
};

// Worked out on paper: the other ear stops answering when the noise raises its threshold past
// the crossed-over tone; the test ear's threshold holds, or moves by the one step central masking
// gives, until the noise crossing the head raises it by more.
TEST(MaskingFunction, PlateausOfHandMadePatients) {
    const MaskingCase cases[] = {
        {"unilateral loss, earphone: over-masking once the noise crosses 40 dB",
         UnilateralLoss,
         Right,
         Transducer::Earphone,
         {{-10, 45}, {20, 70}, {25, 75}, {100, 75}, {105, 80}, {110, 85}},
         25,
         110,
         85},
        {"unilateral loss, bone: the crossed-over noise passes the bone maximum",
         UnilateralLoss,
         Right,
         Transducer::Bone,
         {{-10, 15}, {50, 70}, {55, 75}, {100, 75}, {105, None}},
         55,
         105,
         50},
        {"sensorineural loss, bone: central masking's 5 dB rise belongs to the plateau, which "
         "runs on until the threshold rises further",
         RightSensorineuralLoss,
         Right,
         Transducer::Bone,
         {{-10, 20}, {45, 60}, {50, 60}, {55, 65}, {70, 65}, {75, 70}},
         50,
         75,
         25},
        {"conductive loss, bone",
         RightConductiveLoss,
         Right,
         Transducer::Bone,
         {{-10, 15}, {0, 20}, {5, 25}, {70, 25}, {75, 30}, {80, 35}},
         5,
         80,
         75},
        {"default patient, bone: the left ear still answers at 20 dB of noise; central "
         "masking moves the threshold a step, which a plateau allows",
         DefaultPatient,
         Right,
         Transducer::Bone,
         {{-10, 25}, {15, 30}, {20, 35}, {25, 35}, {40, 35}, {45, 40}, {75, 40}, {80, 45}},
         25,
         80,
         55},
        {"non-organic loss of the other ear: masking lowers the threshold",
         LeftNonOrganicOverRightLoss,
         Right,
         Transducer::Earphone,
         {{-10, 115}, {-5, 120}, {0, 70}, {5, 75}, {120, 75}},
         5,
         None,
         120},
        {"dead ear: the shadow goes, nothing answers",
         DeadRightEar,
         Right,
         Transducer::Earphone,
         {{-10, 65}, {50, 120}, {55, None}, {120, None}},
         55,
         None,
         70},
    };
    for (const MaskingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Patient patient = c.Make();
        const Expected::MaskingFunction function =
            Expected::Masking(patient, c.Ear, c.Kind, 1000, Step);
        EXPECT_EQ(function.NoiseTransducer, Transducer::Earphone);
        ASSERT_EQ(function.Points.size(), 27u);
        EXPECT_EQ(function.Points.front().NoiseLevel, -10);
        EXPECT_EQ(function.Points.back().NoiseLevel, 120);
        for (const auto& [noise, masked] : c.Samples) {
            SCOPED_TRACE(noise);
            const auto& point = function.Points[static_cast<std::size_t>((noise + 10) / 5)];
            EXPECT_EQ(point.NoiseLevel, noise);
            EXPECT_EQ(point.Masked.Level, masked);
            EXPECT_EQ(point.Masked.Level, Expected::Masked(patient, c.Ear, c.Kind, 1000, Step,
                                                           Transducer::Earphone, noise)
                                              .Level);
        }
        EXPECT_EQ(function.MinimumMasking, c.Minimum);
        EXPECT_EQ(function.OverMasking, c.Over);
        EXPECT_EQ(function.PlateauWidth, c.Width);
    }
}

TEST(MaskingFunction, InsertTestsAreMaskedThroughTheInsert) {
    const Expected::MaskingFunction function =
        Expected::Masking(DeadRightEar(), Right, Transducer::Insert, 1000, Step);
    EXPECT_EQ(function.NoiseTransducer, Transducer::Insert);
    // Inserts cross at 75 dB: the shadow starts at 80 dB.
    EXPECT_EQ(function.Points.front().Masked.Level, 80);
}

// At 50 dB of noise the masked threshold has the ear threshold's level, but the left ear still
// answers it; from 55 dB the noise crossing the head raises the right ear's threshold too. The
// right ear answers within central masking's rise of its threshold at 60 dB of noise alone: a
// plateau of 5 dB, too narrow for the plateau method to find.
TEST(MaskingFunction, NoUsablePlateauInTheMaskingDilemma) {
    Patient patient = RightConductiveLoss();
    // The left ear carries the same conductive loss: noise must first overcome it, and by then
    // it crosses to the right cochlea (the masking dilemma).
    SetAll(patient, &Patient::SetLearphoneToL, 50);
    SetAll(patient, &Patient::SetRearphoneToR, 50);
    SetAll(patient, &Patient::SetLearphoneToR, 40);
    SetAll(patient, &Patient::SetRearphoneToL, 40);
    const Expected::MaskingFunction function =
        Expected::Masking(patient, Right, Transducer::Bone, 1000, Step);
    EXPECT_EQ(Expected::EarThreshold(patient, Right, Transducer::Bone, 1000, Step), 25);
    EXPECT_EQ(function.Points[12].Masked.Level, 25);
    EXPECT_EQ(function.Points[12].Masked.SideHeard, Left);
    EXPECT_EQ(function.Points[13].Masked.Level, 30);
    EXPECT_EQ(function.MinimumMasking, 60);
    EXPECT_EQ(function.OverMasking, 65);
    EXPECT_EQ(function.PlateauWidth, 5);
}

} // namespace
