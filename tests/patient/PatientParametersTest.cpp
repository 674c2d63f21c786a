/*
 * Checks the patient's per-frequency parameters through the parameter-list macro, which expands a
 * callback once per parameter with its stem, type, default and interpolated-getter suffix. Each
 * macro test therefore covers every accessor. The tests cover defaults, index checks at the eight
 * grid points and the fixed-width name field. They also cover interpolation: exact at grid
 * frequencies, integer halves rounded to even, end values held outside the grid, and no wrapping
 * at the int16 limits.
 */
#include "patient/Patient.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The grid frequency for each parameter index 0 to 7, which the interpolation tests rely on.
const std::int16_t GridFrequencies[] = {250, 500, 1000, 2000, 3000, 4000, 6000, 8000};

TEST(PatientParameters, NewPatientHasTheDefaultsAtEveryFrequency) {
    const Patient patient;
    for (std::int16_t index = 0; index < 8; ++index) {
// The default is cast to the parameter's own type, so float and int16 parameters are each compared
// in their own type.
#define ORVIK_EXPECT_DEFAULT(Stem, Type, Default, Suffix)                                          \
    EXPECT_EQ(patient.Get##Stem(index), static_cast<Type>(Default)) << #Stem << " at " << index;
        ORVIK_PATIENT_PARAMETERS(ORVIK_EXPECT_DEFAULT)
#undef ORVIK_EXPECT_DEFAULT
    }
    // Spelled-out defaults showing that a default can differ between ears and between indices.
    EXPECT_EQ(patient.GetRabsThreshSignal(3), 30);
    EXPECT_EQ(patient.GetLabsThreshSignal(3), 10);
    EXPECT_EQ(patient.GetRcentMaskSlope(0), 0.2f);
    EXPECT_EQ(patient.GetRearphoneNOHL(5), 0);
}

TEST(PatientParameters, NewPatientHasTheDefaultScalarsAndDecisionState) {
    const Patient patient;
    // The name field is 32 characters wide, padded with spaces.
    EXPECT_EQ(patient.GetPatientName(), "Default patient" + std::string(17, ' '));
    EXPECT_EQ(patient.GetComments(), "");
    EXPECT_FALSE(patient.GetProtected());
    EXPECT_FALSE(patient.GetShowStatus());
    EXPECT_EQ(patient.GetCheckNumber(), 0);
    EXPECT_EQ(patient.GetDifficultyLevel(), 1);
    EXPECT_EQ(patient.GetSideHeard(), 0);
    EXPECT_EQ(patient.GetPrincipalMasker(0), 0);
    EXPECT_EQ(patient.GetPrincipalMasker(1), 0);
}

TEST(PatientParameters, EverySetterStoresAtItsIndexOnly) {
    Patient patient;
// Index 4 still holds its default after every parameter has been set at index 5, which shows no
// setter writes a neighbouring element. For float parameters, -7 is stored as -7.0.
#define ORVIK_CHECK_SETTER(Stem, Type, Default, Suffix)                                            \
    patient.Set##Stem(5, static_cast<Type>(-7));                                                   \
    EXPECT_EQ(patient.Get##Stem(5), static_cast<Type>(-7)) << #Stem;                               \
    EXPECT_EQ(patient.Get##Stem(4), static_cast<Type>(Default)) << #Stem;
    ORVIK_PATIENT_PARAMETERS(ORVIK_CHECK_SETTER)
#undef ORVIK_CHECK_SETTER
}

template <typename Access> void ExpectIndexError(Access Accessor, const char* Name) {
    EXPECT_THROW(Accessor(), std::out_of_range) << Name;
}

TEST(PatientParameters, IndexOutsideTheGridIsRejectedByEveryAccessor) {
    Patient patient;
    // Both neighbours of the grid and the int16 extremes, each passed through every getter and
    // setter.
    for (const std::int16_t index : {-1, 8, -32768, 32767}) {
#define ORVIK_EXPECT_INDEX_ERROR(Stem, Type, Default, Suffix)                                      \
    ExpectIndexError([&] { patient.Get##Stem(index); }, "Get" #Stem);                              \
    ExpectIndexError([&] { patient.Set##Stem(index, Type{}); }, "Set" #Stem);
        ORVIK_PATIENT_PARAMETERS(ORVIK_EXPECT_INDEX_ERROR)
#undef ORVIK_EXPECT_INDEX_ERROR
    }
    EXPECT_THROW(patient.SetRfnWidth(8, 5), std::out_of_range);
    EXPECT_THROW(patient.GetLfnWidth(-1), std::out_of_range);
}

TEST(PatientParameters, NameIsCutOrPaddedToThirtyTwoCharacters) {
    Patient patient;
    patient.SetPatientName("Anna");
    // A short name is padded on the right to 32 characters, a long one keeps its first 32, and an
    // empty one becomes 32 spaces.
    EXPECT_EQ(patient.GetPatientName(), "Anna" + std::string(28, ' '));
    patient.SetPatientName(std::string(32, 'x') + "12345678");
    EXPECT_EQ(patient.GetPatientName(), std::string(32, 'x'));
    patient.SetPatientName("");
    EXPECT_EQ(patient.GetPatientName(), std::string(32, ' '));
}

TEST(PatientParameters, NameLengthCountsCharactersNotBytes) {
    Patient patient;
    // Each appended character takes two bytes, so 40 characters are 80 bytes. Keeping 32
    // characters therefore keeps 64 bytes.
    std::string umlauts;
    for (int i = 0; i < 40; ++i) {
        umlauts += "\xC3\xBC"; // u with diaeresis
    }
    patient.SetPatientName(umlauts);
    EXPECT_EQ(patient.GetPatientName(), umlauts.substr(0, 64));
    patient.SetPatientName("J\xC3\xBCrgen");
    // Six characters in seven bytes are padded with 26 spaces, counting characters rather than
    // bytes.
    EXPECT_EQ(patient.GetPatientName(), "J\xC3\xBCrgen" + std::string(26, ' '));
}

TEST(PatientParameters, GridFrequenciesReturnTheStoredElementExactly) {
    Patient patient;
    for (std::int16_t index = 0; index < 8; ++index) {
        // Distinct values at each index, including negatives and non-integral floats, so reading
        // the wrong element would show.
        patient.SetRabsThreshSignal(index, static_cast<std::int16_t>(11 * index - 7));
        patient.SetLcentMaskSlope(index, 0.13f * static_cast<float>(index + 1));
        patient.SetLboneToR(index, static_cast<std::int16_t>(-3 * index));
    }
    for (std::int16_t index = 0; index < 8; ++index) {
        const std::int16_t f = GridFrequencies[index];
        // At a grid frequency, interpolation returns the stored element itself, with no rounding
        // error even for floats.
        EXPECT_EQ(patient.GetRabsThreshSignalInterpolated(f), patient.GetRabsThreshSignal(index));
        EXPECT_EQ(patient.GetLcentMaskSlopeInterpolated(f), patient.GetLcentMaskSlope(index));
        EXPECT_EQ(patient.GetLboneToRinterpolated(f), patient.GetLboneToR(index));
    }
}

struct IntegerInterpolationCase {
    std::int16_t Frequency;
    std::int16_t Lower, Upper; // elements at the grid points around the frequency
    std::int16_t LowerIndex;
    std::int16_t Expected;
};

TEST(PatientParameters, IntegerInterpolationRoundsHalvesToEven) {
    // Each frequency lies halfway between its two grid points, so the result is the mean of the
    // two elements, with halves going to the even integer. For example, 12.5 gives 12, 13.5 gives
    // 14 and -7.5 gives -8.
    const IntegerInterpolationCase cases[] = {
        {750, 10, 15, 1, 12},   // 12.5
        {750, 11, 16, 1, 14},   // 13.5
        {1500, 20, 25, 2, 22},  // 22.5
        {3500, 21, 22, 4, 22},  // 21.5
        {375, 10, 20, 0, 15},   // interpolated between 250 and 500 Hz
        {5000, 0, 7, 5, 4},     // 3.5
        {7000, -10, -5, 6, -8}, // -7.5
    };
    for (const auto& c : cases) {
        Patient patient;
        // Only the two neighbouring elements are set; the others keep their defaults.
        patient.SetLearphoneNOHL(c.LowerIndex, c.Lower);
        patient.SetLearphoneNOHL(static_cast<std::int16_t>(c.LowerIndex + 1), c.Upper);
        EXPECT_EQ(patient.GetLearphoneNOHLinterpolated(c.Frequency), c.Expected) << c.Frequency;
    }
}

TEST(PatientParameters, OutsideTheGridTheEndValuesHold) {
    Patient patient;
    // The inner elements differ from the ends, so a held end value cannot be mistaken for an
    // interpolated one.
    patient.SetRfnWidth(0, 3);
    patient.SetRfnWidth(1, 9);
    patient.SetRfnWidth(6, 1);
    patient.SetRfnWidth(7, 8);
    patient.SetRcentMaskSlope(7, 0.7f);
    // Below 250 Hz, including zero and negative frequencies, the first element holds; from 8000 Hz
    // up, the last element holds.
    for (const std::int16_t f : {250, 249, 100, 0, -1000}) {
        EXPECT_EQ(patient.GetRfnWidthInterpolated(f), 3) << f;
    }
    for (const std::int16_t f : {8000, 8001, 12000, 32767}) {
        EXPECT_EQ(patient.GetRfnWidthInterpolated(f), 8) << f;
        EXPECT_EQ(patient.GetRcentMaskSlopeInterpolated(f), 0.7f) << f;
    }
}

TEST(PatientParameters, SlopesAreNotInterpolatedBelowFiveHundredHertz) {
    Patient patient;
    patient.SetLcentMaskSlope(0, 0.1f);
    patient.SetLcentMaskSlope(1, 0.5f);
    patient.SetLcentMaskSlope(2, 0.3f);
    // Below 500 Hz, slope interpolation returns element 0 unchanged, then jumps to element 1 at
    // exactly 500 Hz.
    EXPECT_EQ(patient.GetLcentMaskSlopeInterpolated(375), 0.1f);
    EXPECT_EQ(patient.GetLcentMaskSlopeInterpolated(499), 0.1f);
    EXPECT_EQ(patient.GetLcentMaskSlopeInterpolated(500), 0.5f);
    // Between 500 and 1000 Hz the float interpolation applies, without rounding.
    const float x = modSim::FrequencyToPosition(750);
    // The expected value places element 1 at position 1 and element 2 at position 2, and weights
    // each by the position's distance from the other.
    EXPECT_EQ(patient.GetLcentMaskSlopeInterpolated(750), (x - 1) * 0.3f + (2 - x) * 0.5f);
}

TEST(PatientParameters, InterpolationLeavesTheStoredValuesAlone) {
    Patient patient;
    patient.SetReffMasker(2, 20);
    patient.SetReffMasker(3, 25);
    // A copy taken before the interpolating call serves as the reference for every element.
    const Patient before = patient;
    // Between 20 and 25 at 1500 Hz the mean is 22.5, which rounds to the even 22.
    EXPECT_EQ(patient.GetReffMaskerInterpolated(1500), 22);
    for (std::int16_t index = 0; index < 8; ++index) {
        EXPECT_EQ(patient.GetReffMasker(index), before.GetReffMasker(index));
    }
}

TEST(PatientParameters, ExtremeValuesInterpolateWithoutWrapping) {
    Patient patient;
    patient.SetLinsertToL(2, 32767);
    patient.SetLinsertToL(3, 32767);
    patient.SetRinsertToL(2, -32768);
    patient.SetRinsertToL(3, -32768);
    // Adding two elements of 32767 would not fit in int16, so getting the extremes back shows the
    // interpolation does not wrap.
    EXPECT_EQ(patient.GetLinsertToLinterpolated(1500), 32767);
    EXPECT_EQ(patient.GetRinsertToLinterpolated(1500), -32768);
}

} // namespace
