#include "HandMadePatients.h"
#include "analysis/Expected.h"
#include "support/ScriptedRandom.h"
#include "support/Stimuli.h"

#include <gtest/gtest.h>

using namespace Stimuli;
using Expected::Transducer;

namespace {

void AnalyseEverything(const Patient& Subject) {
    Expected::Audiogram(Subject);
    Expected::Unmasked(Subject, Ear::Right, Transducer::Bone, 1000, 1);
    Expected::EarThreshold(Subject, Ear::Left, Transducer::Insert, 3000, 5);
    Expected::Masked(Subject, Ear::Right, Transducer::Earphone, 750, 5, Transducer::Earphone, 60);
}

// A trainee's run must repeat exactly whether or not the tutor looked at the preview.
TEST(UntouchedPatient, AnalysingDrawsNothingAndKeepsTheDecisionState) {
    ScriptedRandom random{0.5f, 0.5f};
    Patient patient = HandMadePatients::UnilateralLoss();
    patient.UseRandomSource(random);
    float probability = 0;
    // A decision state of its own: peripheral masking in both ears.
    patient.GetSignalResponse(ToneWithNoise(LeftEarphone, 40, RightInsert, 120), false,
                              probability);
    const std::int16_t side = patient.GetSideHeard();
    const std::int16_t maskerLeft = patient.GetPrincipalMasker(0);
    const std::int16_t maskerRight = patient.GetPrincipalMasker(1);
    ASSERT_EQ(maskerLeft, 1);
    ASSERT_EQ(maskerRight, 1);

    AnalyseEverything(patient); // any draw from the empty script fails the test

    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(patient.GetSideHeard(), side);
    EXPECT_EQ(patient.GetPrincipalMasker(0), maskerLeft);
    EXPECT_EQ(patient.GetPrincipalMasker(1), maskerRight);
}

TEST(UntouchedPatient, TheProgramsRandomSequenceGoesOnWhereItWas) {
    const Patient patient; // draws from the program's generator
    ProgramRandom().NextUniform();
    SeededRandom expected = dynamic_cast<SeededRandom&>(ProgramRandom());

    AnalyseEverything(patient);

    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(ProgramRandom().NextUniform(), expected.NextUniform());
    }
}

} // namespace
