// The decisions the console and the analysis ask for must give exactly what the plain, step-by-step
// evaluation gives: the same answer, the same probability bits, the same decision state, the same
// draws, and the same error at the same point.
#include "DecisionSamples.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace DecisionSamples;

struct Sample {
    const char* Name;
    bool Extreme;
    int Patients;
    int StimuliPerPatient;
    int LeastErrors; // the sample must reach the error paths it is meant to reach
};

void PrintTo(const Sample& S, std::ostream* Out) {
    *Out << S.Name;
}

class DecisionIdentity : public ::testing::TestWithParam<Sample> {};

TEST_P(DecisionIdentity, FastAndPlainEvaluationsAgreeBitForBit) {
    const Sample sample = GetParam();
    SampleMaker maker(sample.Extreme ? 7001u : 7000u);
    int errors = 0;
    int compared = 0;
    for (int p = 0; p < sample.Patients; ++p) {
        const Patient drawn = maker.MakePatient(sample.Extreme);
        Patient fast = drawn;
        Patient plain = drawn;
        CountingRandom fastRandom(static_cast<std::uint32_t>(p));
        CountingRandom plainRandom(static_cast<std::uint32_t>(p));
        fast.UseRandomSource(fastRandom);
        plain.UseRandomSource(plainRandom);
        for (int s = 0; s < sample.StimuliPerPatient; ++s) {
            const StimulusState stimulus = maker.MakeStimulus(sample.Extreme);
            const bool ascending = maker.Chance(0.5);
            const bool masker = maker.Chance(0.2);
            const Outcome expected =
                Respond(plain, plainRandom,
                        masker ? &Patient::PlainMaskerResponse : &Patient::PlainSignalResponse,
                        stimulus, ascending);
            const Outcome actual =
                Respond(fast, fastRandom,
                        masker ? &Patient::GetMaskerResponse : &Patient::GetSignalResponse,
                        stimulus, ascending);
            ASSERT_EQ(actual, expected) << "patient " << p << ", " << Describe(stimulus)
                                        << (masker ? ", masker" : ", signal")
                                        << (ascending ? ", ascending" : ", descending");
            errors += expected.Error.empty() ? 0 : 1;
            ++compared;
        }
    }
    EXPECT_GE(errors, sample.LeastErrors) << "of " << compared << " decisions";
}

// Every frequency a dial could be set to, and beyond, finds the same grid position both ways.
TEST(DecisionIdentity, EveryFrequencyFindsTheSameGridPosition) {
    SampleMaker maker(7002u);
    const Patient drawn = maker.MakePatient(false);
    Patient fast = drawn;
    Patient plain = drawn;
    CountingRandom fastRandom(1);
    CountingRandom plainRandom(1);
    fast.UseRandomSource(fastRandom);
    plain.UseRandomSource(plainRandom);
    for (int frequency = -300; frequency <= 16500; ++frequency) {
        const auto f = static_cast<std::int16_t>(frequency);
        StimulusState stimulus{};
        stimulus.Tone1 = {f, 0, 40, true};
        stimulus.Tone2 = {f, 1, 30, true};
        // A noise near the tone, at a frequency of its own.
        stimulus.Noise = {static_cast<std::int16_t>(f + 7), 1, 60, true};
        for (const bool masker : {false, true}) {
            const Outcome expected =
                Respond(plain, plainRandom,
                        masker ? &Patient::PlainMaskerResponse : &Patient::PlainSignalResponse,
                        stimulus, false);
            const Outcome actual =
                Respond(fast, fastRandom,
                        masker ? &Patient::GetMaskerResponse : &Patient::GetSignalResponse,
                        stimulus, false);
            ASSERT_EQ(actual, expected) << Describe(stimulus) << (masker ? ", masker" : "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SeededSamples, DecisionIdentity,
    ::testing::Values(Sample{"UsualPatientsAndStimuli", false, 200, 1000, 0},
                      Sample{"ExtremeParametersAndLevels", true, 300, 400, 10000}),
    [](const ::testing::TestParamInfo<Sample>& Info) { return std::string(Info.param.Name); });

} // namespace
