/*
 * Builds the hand-made patients by writing one value into a Patient parameter at every grid index.
 * SetAll serves the 16-bit setters, while the SetEvery template under it also takes the float
 * slopes.
 */
#include "HandMadePatients.h"

namespace HandMadePatients {

namespace {

// T is deduced from both the member pointer and Value, so the two must agree exactly; this is why
// the slopes below pass 0.0f.
template <typename T>
void SetEvery(Patient& Target, void (Patient::*Set)(std::int16_t, T), T Value) {
    for (std::int16_t index = 0; index < modSim::GridSize; ++index) {
        (Target.*Set)(index, Value);
    }
}

} // namespace

// The fixed std::int16_t parameter lets callers pass plain int literals such as 120, which would
// clash with the member pointer's type if deduced through the template.
void SetAll(Patient& Target, void (Patient::*Set)(std::int16_t, std::int16_t), std::int16_t Value) {
    SetEvery(Target, Set, Value);
}

void WithoutCentralMasking(Patient& Target) {
    SetAll(Target, &Patient::SetLeffMasker, 0);
    SetAll(Target, &Patient::SetReffMasker, 0);
    SetEvery(Target, &Patient::SetLcentMaskSlope, 0.0f);
    SetEvery(Target, &Patient::SetRcentMaskSlope, 0.0f);
}

Patient UnilateralLoss() {
    Patient patient;
    WithoutCentralMasking(patient);
    SetAll(patient, &Patient::SetLabsThreshSignal, 0);
    // The right cochlea is 70 dB worse than the left, and both earphones cross the head at 40 dB.
    SetAll(patient, &Patient::SetRabsThreshSignal, 70);
    SetAll(patient, &Patient::SetLearphoneToR, 40);
    SetAll(patient, &Patient::SetRearphoneToL, 40);
    return patient;
}

Patient RightConductiveLoss() {
    Patient patient;
    WithoutCentralMasking(patient);
    SetAll(patient, &Patient::SetLabsThreshSignal, 0);
    SetAll(patient, &Patient::SetRabsThreshSignal, 20);
    // The 30 dB conductive loss sits on both right air transducers, while right bone reaches the
    // 20 dB cochlea directly.
    SetAll(patient, &Patient::SetRearphoneToR, 30);
    SetAll(patient, &Patient::SetRinsertToR, 30);
    return patient;
}

Patient NoCrossHearing() {
    Patient patient;
    SetAll(patient, &Patient::SetLabsThreshSignal, 0);
    SetAll(patient, &Patient::SetRabsThreshSignal, 0);
    // Crossing at 80 dB keeps earphone noise from reaching the test cochlea, so only central
    // masking can move the other ear's threshold.
    SetAll(patient, &Patient::SetLearphoneToR, 80);
    SetAll(patient, &Patient::SetRearphoneToL, 80);
    return patient;
}

} // namespace HandMadePatients
