/*
 * Tests the patient's signal and masker decisions with a scripted random source, so the test
 * chooses every jitter draw. It also checks the ear probability function and the program's seeded
 * random source. The fixture connects the script in SetUp, and each decision takes two queued
 * draws, left ear first. Tests queue exactly those two, and several check that none remain.
 * Expected probabilities follow from the default patient and the piecewise linear ear function.
 */
#include "patient/Patient.h"
#include "support/ScriptedRandom.h"
#include "support/Stimuli.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>

using namespace Stimuli;

namespace {

constexpr float Centre = 0.5f; // a draw of 0.5 gives no jitter
// The largest float below one, the highest value a draw in [0, 1) can take.
const float JustBelowOne = std::nextafter(1.0f, 0.0f);

// A patient with the defaults that draws from a script.
class DecisionTest : public ::testing::Test {
protected:
    // Connected before any test body runs, so every decision draws from the script and not from a
    // seeded source.
    void SetUp() override { patient.UseRandomSource(random); }

    bool Signal(const StimulusState& Stimulus, bool Ascending = false) {
        return patient.GetSignalResponse(Stimulus, Ascending, probability);
    }

    ScriptedRandom random;
    Patient patient;
    // -1 marks an output that no call has written yet.
    float probability = -1;
};

// Each case queues LeftDraw first and then Centre for the right ear; it gives the expected side
// heard and the principal masker for each ear.
struct SignalCase {
    const char* Name;
    StimulusState Stimulus;
    bool Ascending;
    float LeftDraw;
    bool Responds;
    float Probability;
    std::int16_t SideHeard;
    std::int16_t MaskerLeft, MaskerRight;
};

// At 10 dB, the descending and ascending runs fall on opposite sides of the function's centre and
// give 0.7 and 0.3. A left draw of 0 pulls the descending case down to 0.3 as well, and the tone
// is not heard.
TEST_F(DecisionTest, SignalDecisionsOfTheDefaultPatient) {
    const SignalCase cases[] = {
        {"well above threshold", ToneOnly(LeftEarphone, 30), false, Centre, true, 1.0f, 0, 0, 0},
        {"at threshold, descending", ToneOnly(LeftEarphone, 10), false, Centre, true, 0.7f, 0, 0,
         0},
        {"at threshold, ascending", ToneOnly(LeftEarphone, 10), true, Centre, false, 0.3f, 0, 0, 0},
        {"at threshold, lowest jitter", ToneOnly(LeftEarphone, 10), false, 0.0f, false, 0.3f, 0, 0,
         0},
        {"contralateral noise", ToneWithNoise(LeftEarphone, 40, RightEarphone, 80), false, Centre,
         true, 1.0f, 0, 1, 1},
        {"central masking through an insert", ToneWithNoise(LeftEarphone, 12, RightInsert, 70),
         false, Centre, false, 0.3f, 0, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Two draws per decision; Remaining() of zero afterwards shows that both queued draws were
        // consumed.
        random.Queue(c.LeftDraw);
        random.Queue(Centre);
        EXPECT_EQ(Signal(c.Stimulus, c.Ascending), c.Responds);
        EXPECT_FLOAT_EQ(probability, c.Probability);
        EXPECT_EQ(patient.GetSideHeard(), c.SideHeard);
        EXPECT_EQ(patient.GetPrincipalMasker(0), c.MaskerLeft);
        EXPECT_EQ(patient.GetPrincipalMasker(1), c.MaskerRight);
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST_F(DecisionTest, HighestJitterAtThresholdStaysJustBelowTheTopCorner) {
    random.Queue(JustBelowOne);
    random.Queue(Centre);
    EXPECT_TRUE(Signal(ToneOnly(LeftEarphone, 10)));
    // Compared in double precision: the float nearest 0.95 lies just below it.
    EXPECT_LT(static_cast<double>(probability), 0.95);
    EXPECT_GT(probability, 0.9499f);
}

TEST_F(DecisionTest, DrawsAreTakenLeftEarFirst) {
    // A 10-dB tone at the left ear: only the left draw can move the decision.
    random.Queue(0.0f);
    random.Queue(JustBelowOne);
    EXPECT_FALSE(Signal(ToneOnly(LeftEarphone, 10)));
    // Reversing the order of the draws flips the outcome, which shows the first draw queued
    // belongs to the left ear.
    random.Queue(JustBelowOne);
    random.Queue(0.0f);
    EXPECT_TRUE(Signal(ToneOnly(LeftEarphone, 10)));
}

TEST_F(DecisionTest, NonOrganicLossOfTheBetterSideComesOffBothEars) {
    // Loss set on the left earphone at index 2 lowers the tone by 20 dB, so the 30-dB tone decides
    // like the 10-dB one and gives 0.7.
    patient.SetLearphoneNOHL(2, 20);
    random.Queue(Centre);
    random.Queue(Centre);
    EXPECT_TRUE(Signal(ToneOnly(LeftEarphone, 30)));
    EXPECT_FLOAT_EQ(probability, 0.7f);
}

TEST_F(DecisionTest, BoneConductedSignalUsesTheBoneLoss) {
    patient.SetLboneNOHL(2, 20); // the left cochlea hears the left bone vibrator best
    random.Queue(Centre);
    random.Queue(Centre);
    EXPECT_TRUE(Signal(ToneOnly(LeftBone, 30)));
    EXPECT_FLOAT_EQ(probability, 0.7f);
}

TEST_F(DecisionTest, EqualEarsCountAsRightAndUseTheRightLoss) {
    // Symmetric ears, tones of equal level at both cochleae: XL = XR = 20 before the loss.
    patient.SetRabsThreshSignal(2, 10);
    patient.SetRearphoneNOHL(2, 20);
    StimulusState stimulus = ToneOnly(LeftEarphone, 30);
    stimulus.Tone2 = Sounding(RightEarphone, 30);
    random.Queue(Centre);
    random.Queue(Centre);
    EXPECT_TRUE(Signal(stimulus));
    EXPECT_EQ(patient.GetSideHeard(), 1);
    // Each ear alone would respond with 0.7, so both miss with 0.3 × 0.3 = 0.09 and the response
    // probability is 0.91.
    EXPECT_FLOAT_EQ(probability, 1 - 0.3f * 0.3f);
}

TEST_F(DecisionTest, MaskerResponseJudgesTheNoiseAgainstItsOwnThreshold) {
    random.Queue(Centre);
    random.Queue(Centre);
    EXPECT_TRUE(Signal(ToneWithNoise(LeftEarphone, 40, RightEarphone, 80)));
    // ASSERT rather than EXPECT, because the check below, that a masker decision leaves this state
    // untouched, only means something if it was set.
    ASSERT_EQ(patient.GetPrincipalMasker(0), 1);

    StimulusState noiseAlone = Silence();
    noiseAlone.Noise = Sounding(RightEarphone, 20);
    random.Queue(Centre);
    random.Queue(Centre);
    // The 20-dB noise alone is judged at its own threshold and gives the descending 0.7. The
    // principal maskers from the earlier signal call must survive this decision.
    EXPECT_TRUE(patient.GetMaskerResponse(noiseAlone, false, probability));
    EXPECT_FLOAT_EQ(probability, 0.7f);
    EXPECT_EQ(patient.GetSideHeard(), 1);
    EXPECT_EQ(patient.GetPrincipalMasker(0), 1); // untouched by a masker decision
    EXPECT_EQ(patient.GetPrincipalMasker(1), 1);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(DecisionTest, NothingPresentedGivesNoResponse) {
    random.Queue(Centre);
    random.Queue(Centre);
    EXPECT_FALSE(Signal(Silence()));
    // Compared exactly, not with FLOAT_EQ: with nothing presented the probability is exactly zero.
    EXPECT_EQ(probability, 0.0f);
    random.Queue(Centre);
    random.Queue(Centre);
    // A masker decision on silence also answers no, here on an ascending run.
    EXPECT_FALSE(patient.GetMaskerResponse(Silence(), true, probability));
}

TEST_F(DecisionTest, PrincipalMaskerOfAnUnknownEarIsZero) {
    random.Queue(Centre);
    random.Queue(Centre);
    Signal(ToneWithNoise(LeftEarphone, 40, RightEarphone, 80));
    // Ear indices other than 0 and 1 read as zero rather than throwing.
    EXPECT_EQ(patient.GetPrincipalMasker(2), 0);
    EXPECT_EQ(patient.GetPrincipalMasker(-1), 0);
}

TEST_F(DecisionTest, ExtremePatientEndsInOverflow) {
    // The lowest int16 value in this parameter makes the decision throw overflow_error instead of
    // returning a wrapped result.
    patient.SetLearphoneToL(2, -32768);
    random.Queue(Centre);
    random.Queue(Centre);
    EXPECT_THROW(Signal(ToneOnly(LeftEarphone, 30)), std::overflow_error);
}

struct ProbabilityCase {
    float X;
    float Expected;
};

TEST(EarProbability, PiecewiseLinearThroughItsFiveCorners) {
    Patient patient;
    patient.SetLupDownDiff(2, 0); // no shift, so X' = X
    // The corners lie at X = -4, -2, 0, 2, 4 with probabilities 0, 0.1, 0.5, 0.9, 1, and the
    // function is linear between them. For example, X = -3 is halfway from 0 to 0.1 and gives
    // 0.05, and X = 3 gives 0.95. Beyond ±4 the value stays at 0 or 1.
    const ProbabilityCase cases[] = {
        {-100, 0}, {-4.001f, 0}, {-4, 0},   {-3, 0.05f}, {-2, 0.1f}, {-1, 0.3f},
        {0, 0.5f}, {1, 0.7f},    {2, 0.9f}, {3, 0.95f},  {4, 1},     {100, 1},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(patient.EarProbability(1000, false, 0, c.X), c.Expected) << c.X;
    }
}

TEST(EarProbability, ZeroWidthIsAStepAtZero) {
    Patient patient;
    // Width zero at index 2 collapses the function into a step: X below 0 gives 0, and X of 0 or
    // above gives 1.
    patient.SetRfnWidth(2, 0);
    patient.SetRupDownDiff(2, 0);
    EXPECT_EQ(patient.EarProbability(1000, false, 1, -0.001f), 0.0f);
    EXPECT_EQ(patient.EarProbability(1000, false, 1, 0.0f), 1.0f);
    EXPECT_EQ(patient.EarProbability(1000, true, 1, 25.0f), 1.0f);
}

TEST(EarProbability, AscendingMovesTheFunctionByHalfTheDifference) {
    Patient patient;
    patient.SetRupDownDiff(2, 3); // half of 3 is 1.5, not 1
    // With a difference of 3, the centre sits at +1.5 for ascending runs and -1.5 for descending
    // ones, half the difference each way.
    EXPECT_FLOAT_EQ(patient.EarProbability(1000, true, 1, 1.5f), 0.5f);
    EXPECT_FLOAT_EQ(patient.EarProbability(1000, false, 1, -1.5f), 0.5f);
}

TEST(EarProbability, UnknownEarIsAStepAtZeroWhateverTheLevel) {
    const Patient patient;
    EXPECT_EQ(patient.EarProbability(1000, false, 2, -50.0f), 1.0f);
    EXPECT_EQ(patient.EarProbability(1000, true, -1, 50.0f), 1.0f);
}

TEST(ProgramRandomSource, DrawsLieInTheHalfOpenUnitInterval) {
    SeededRandom random;
    // 100000 draws span many refills of the engine state; a rounding that produced 1.0 would fail
    // the upper bound.
    for (int i = 0; i < 100000; ++i) {
        const float draw = random.NextUniform();
        ASSERT_GE(draw, 0.0f);
        ASSERT_LT(draw, 1.0f);
    }
}

TEST(ProgramRandomSource, DrawsAreTheTopBitsOfTheStandardMersenneTwister) {
    for (const std::uint32_t seed : {SeededRandom::FixedSeed, 0u, 4242u}) {
        SeededRandom random(seed);
        std::mt19937 standard(seed);
        // Several refills of the engine's state.
        for (int i = 0; i < 5000; ++i) {
            // The expected value uses the same top-24-bit construction as CountingRandom, so the
            // two sources agree draw for draw on the same seed.
            ASSERT_EQ(random.NextUniform(), static_cast<float>(standard() >> 8) * 0x1p-24f)
                << "seed " << seed << ", draw " << i;
        }
    }
}

TEST(ProgramRandomSource, EveryRunRepeatsTheSameSequence) {
    // Both sources are default-constructed with no seed passed, so they must start from the same
    // state.
    SeededRandom first;
    SeededRandom second;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(first.NextUniform(), second.NextUniform());
    }
}

} // namespace
