/*
 * Checks Patient::ComputeCochlearLevels and ComputeMaskingComponents against worked values. The
 * first maps a stimulus's tones and noise, on their routes, to a level at each cochlea. The second
 * takes those levels and gives the quiet, peripheral and central masking components. StimulusState
 * values come from the Stimuli helpers. Most cases use a default Patient. The later tests pin one
 * rule each: the off-frequency slope, the frequency that sets it, where masking parameters are
 * read, overflow, and an invalid route.
 */
#include "patient/Patient.h"
#include "support/Stimuli.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Stimuli;

namespace {

// Comparing field by field makes a failure name the ear and the kind of level.
void ExpectLevels(const CochlearLevels& Actual, const CochlearLevels& Expected) {
    EXPECT_EQ(Actual.ToneLeft, Expected.ToneLeft);
    EXPECT_EQ(Actual.ToneRight, Expected.ToneRight);
    EXPECT_EQ(Actual.NoiseLeft, Expected.NoiseLeft);
    EXPECT_EQ(Actual.NoiseRight, Expected.NoiseRight);
}

void ExpectComponents(const MaskingComponents& Actual, const MaskingComponents& Expected) {
    EXPECT_EQ(Actual.QuietLeft, Expected.QuietLeft);
    EXPECT_EQ(Actual.QuietRight, Expected.QuietRight);
    EXPECT_EQ(Actual.PeripheralLeft, Expected.PeripheralLeft);
    EXPECT_EQ(Actual.PeripheralRight, Expected.PeripheralRight);
    EXPECT_EQ(Actual.CentralLeft, Expected.CentralLeft);
    EXPECT_EQ(Actual.CentralRight, Expected.CentralRight);
}

struct LevelsCase {
    const char* Name;
    StimulusState Stimulus;
    CochlearLevels Levels;
    MaskingComponents Components;
};

TEST(CochlearLevels, DefaultPatientAtOneKilohertz) {
    StimulusState bothTones = ToneOnly(LeftEarphone, 30);
    bothTones.Tone2 = Sounding(LeftEarphone, 30);
    StimulusState noiseAlone = Silence();
    noiseAlone.Noise = Sounding(RightEarphone, 20);

    // Each case lists the four levels and then the six components. In the default patient, a 30 dB
    // tone in the left earphone reaches the right cochlea at -30, and an absent noise is -100. Two
    // equal tones in phase add 6 dB, giving 36 and -24. The quiet components stay at 10 and 30
    // whatever the stimulus.
    const LevelsCase cases[] = {
        {"tone alone",
         ToneOnly(LeftEarphone, 30),
         {30, -30, -100, -100},
         {10, 30, -100, -100, -21, 3}},
        {"tone with contralateral noise",
         ToneWithNoise(LeftEarphone, 40, RightEarphone, 80),
         {40, -20, 20, 80},
         {10, 30, 20, 80, 15, 27}},
        {"noise alone", noiseAlone, {-94, -94, -40, 20}, {10, 30, -40, 20, 3, 15}},
        {"two tones in phase", bothTones, {36, -24, -100, -100}, {10, 30, -100, -100, -21, 3}},
        {"tone by bone",
         ToneOnly(RightBone, 30),
         {20, 30, -100, -100},
         {10, 30, -100, -100, -21, 3}},
        {"noise through the right insert",
         ToneWithNoise(LeftEarphone, 12, RightInsert, 70),
         {12, -48, -5, 70},
         {10, 30, -5, 70, 13, 22}},
    };
    const Patient patient;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const CochlearLevels levels = patient.ComputeCochlearLevels(c.Stimulus);
        ExpectLevels(levels, c.Levels);
        ExpectComponents(patient.ComputeMaskingComponents(c.Stimulus, levels), c.Components);
    }
}

TEST(CochlearLevels, TheToneLevelOfEachCochleaSetsItsOffFrequencySlope) {
    // Noise an octave below the tone: 47.5 dB per octave at the quiet right cochlea, 2.5 dB per
    // octave at the left one where the tone arrives at 80 dB.
    StimulusState stimulus = ToneWithNoise(LeftEarphone, 80, RightEarphone, 80);
    stimulus.Noise.Frequency = 500;
    const Patient patient;
    const CochlearLevels levels = patient.ComputeCochlearLevels(stimulus);
    EXPECT_EQ(levels.ToneLeft, 80);
    EXPECT_EQ(levels.ToneRight, 20);
    EXPECT_EQ(levels.NoiseLeft, 20 - 2);
    EXPECT_EQ(levels.NoiseRight, 80 - 48);
}

TEST(CochlearLevels, ChannelOneFrequencySetsTheAttenuationEvenWhenSilent) {
    StimulusState stimulus = Silence();
    stimulus.Tone1.Frequency = 2000;
    stimulus.Noise = Sounding(LeftEarphone, 60, 1000);
    const CochlearLevels levels = Patient().ComputeCochlearLevels(stimulus);
    // Tone 1 is silent, yet its 2000 Hz frequency still decides how steeply the 1000 Hz noise is
    // attenuated.
    EXPECT_EQ(levels.NoiseLeft, 60 - 48); // an octave below 2000 Hz at the limited level 20
}

TEST(CochlearLevels, MaskingParametersAreTakenAtTheNoiseFrequency) {
    Patient patient;
    // Index 1 is the 500 Hz column. The test shows that QuietLeft comes from this column, where
    // the noise is, not from the tone's frequency.
    patient.SetLabsThreshSignal(1, 44); // 500 Hz
    StimulusState stimulus = ToneOnly(LeftEarphone, 30);
    stimulus.Noise.Frequency = 500; // silent noise
    const MaskingComponents m =
        patient.ComputeMaskingComponents(stimulus, patient.ComputeCochlearLevels(stimulus));
    EXPECT_EQ(m.QuietLeft, 44);
}

TEST(CochlearLevels, ExtremePatientOverflowsInsteadOfWrapping) {
    Patient patient;
    // 32767 is the largest int16 value. Any further addition has to throw instead of wrapping to a
    // negative level.
    patient.SetLearphoneToL(2, 32767);
    EXPECT_THROW(patient.ComputeCochlearLevels(ToneOnly(LeftEarphone, -10)), std::overflow_error);

    Patient masking;
    masking.SetLeffMasker(2, 32767);
    masking.SetLrelThreshMasker(2, 1);
    const StimulusState stimulus = ToneOnly(LeftEarphone, 30);
    EXPECT_THROW(
        masking.ComputeMaskingComponents(stimulus, masking.ComputeCochlearLevels(stimulus)),
        std::overflow_error);
}

TEST(CochlearLevels, RouteOutsideTheSixTransducerPathsIsRejected) {
    // Routes 0 to 5 are the six transducer paths; 6 and -1 both fall outside them.
    EXPECT_THROW(Patient().ComputeCochlearLevels(ToneOnly(6, 30)), std::out_of_range);
    EXPECT_THROW(Patient().ComputeCochlearLevels(ToneOnly(-1, 30)), std::out_of_range);
}

} // namespace
