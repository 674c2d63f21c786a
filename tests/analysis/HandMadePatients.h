#pragma once

#include "patient/Patient.h"

#include <cstdint>

// Patients whose expected thresholds can be worked out on paper. Every parameter is the same at
// all eight frequencies.
namespace HandMadePatients {

// Sets a 16-bit parameter at every frequency.
void SetAll(Patient& Target, void (Patient::*Set)(std::int16_t, std::int16_t), std::int16_t Value);

// Takes central masking and the masker's effectiveness out of the way: effectiveness 0 and central
// slope 0 in both ears, so that the central component stays 10 dB under the threshold in quiet
// (too little to move a floored power sum) and noise at a cochlea masks at its level + 10 dB.
void WithoutCentralMasking(Patient& Target);

// Left ear 0 dB, right ear 70 dB at the cochlea, earphone crossing the head at 40 dB; no central
// masking.
Patient UnilateralLoss();

// Left ear normal (0 dB); right cochlea at 20 dB behind a 30-dB conductive loss on both air
// transducers; no central masking.
Patient RightConductiveLoss();

// Both ears at 0 dB; the earphones cross the head at 80 dB, so the noise never reaches the test
// cochlea.
Patient NoCrossHearing();

} // namespace HandMadePatients
