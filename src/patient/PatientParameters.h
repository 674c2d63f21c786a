#pragma once

// The thirty per-frequency parameters of a virtual patient, in interface order.
// One row per stem: X(Stem, element type, default at every frequency, interpolated getter suffix).
// The suffix keeps the historic spelling: "Interpolated" for the first fourteen stems,
// "interpolated" (lower-case i) for the sixteen transmission and NOHL stems.
#define ORVIK_PATIENT_PARAMETERS(X)                                                                \
    X(RabsThreshSignal, std::int16_t, 30, Interpolated)                                            \
    X(LabsThreshSignal, std::int16_t, 10, Interpolated)                                            \
    X(RrelThreshMasker, std::int16_t, -10, Interpolated)                                           \
    X(LrelThreshMasker, std::int16_t, -10, Interpolated)                                           \
    X(ReffMasker, std::int16_t, 10, Interpolated)                                                  \
    X(LeffMasker, std::int16_t, 10, Interpolated)                                                  \
    X(RfnWidth, std::int16_t, 4, Interpolated)                                                     \
    X(LfnWidth, std::int16_t, 4, Interpolated)                                                     \
    X(RupDownDiff, std::int16_t, 2, Interpolated)                                                  \
    X(LupDownDiff, std::int16_t, 2, Interpolated)                                                  \
    X(RrelCentMaskThresh, std::int16_t, 35, Interpolated)                                          \
    X(LrelCentMaskThresh, std::int16_t, 35, Interpolated)                                          \
    X(RcentMaskSlope, float, 0.2f, Interpolated)                                                   \
    X(LcentMaskSlope, float, 0.2f, Interpolated)                                                   \
    X(RearphoneToR, std::int16_t, 0, interpolated)                                                 \
    X(LearphoneToL, std::int16_t, 0, interpolated)                                                 \
    X(RearphoneToL, std::int16_t, 60, interpolated)                                                \
    X(LearphoneToR, std::int16_t, 60, interpolated)                                                \
    X(RearphoneNOHL, std::int16_t, 0, interpolated)                                                \
    X(LearphoneNOHL, std::int16_t, 0, interpolated)                                                \
    X(RboneNOHL, std::int16_t, 0, interpolated)                                                    \
    X(LboneNOHL, std::int16_t, 0, interpolated)                                                    \
    X(RinsertToR, std::int16_t, 0, interpolated)                                                   \
    X(LinsertToL, std::int16_t, 0, interpolated)                                                   \
    X(RinsertToL, std::int16_t, 75, interpolated)                                                  \
    X(LinsertToR, std::int16_t, 75, interpolated)                                                  \
    X(RboneToR, std::int16_t, 0, interpolated)                                                     \
    X(LboneToL, std::int16_t, 0, interpolated)                                                     \
    X(RboneToL, std::int16_t, 10, interpolated)                                                    \
    X(LboneToR, std::int16_t, 10, interpolated)
