/*
 * Builds a patient whose per-frequency parameters all start at their table defaults, and holds the
 * helpers behind the per-frequency accessors: checking an index, placing a frequency on the grid,
 * and interpolating between neighbouring grid values. PointOf places a frequency once, and both
 * Interpolate overloads then read that position, so a decision can reuse one GridPoint for every
 * parameter it reads.
 */
#include "patient/Patient.h"

#include "base/Int16Arithmetic.h"
#include "base/Utf8Text.h"

#include <cmath>
#include <stdexcept>

// Every patient starts on the shared program generator until UseRandomSource replaces it; the
// macro fills all eight entries of each stem with that stem's default.
Patient::Patient() : m_Random(&ProgramRandom()) {
#define ORVIK_FILL_PARAMETER_DEFAULT(Stem, Type, Default, InterpolatedSuffix)                      \
    m_##Stem.fill(Default);
    ORVIK_PATIENT_PARAMETERS(ORVIK_FILL_PARAMETER_DEFAULT)
#undef ORVIK_FILL_PARAMETER_DEFAULT
    SetPatientName("Default patient");
}

void Patient::SetPatientName(const std::string& Name) {
    m_PatientName = Utf8Text::FitToLength(Name, NameLength);
}

std::int16_t Patient::GetPrincipalMasker(std::int16_t Ear) const {
    switch (Ear) {
    case 0:
        return m_PrincipalMaskerLeft;
    case 1:
        return m_PrincipalMaskerRight;
    default:
        return 0;
    }
}

std::size_t Patient::CheckedIndex(std::int16_t FrequencyIndex) {
    if (FrequencyIndex < 0 || FrequencyIndex >= modSim::GridSize) {
        throw std::out_of_range("frequency index " + std::to_string(FrequencyIndex) +
                                " outside 0..7");
    }
    return static_cast<std::size_t>(FrequencyIndex);
}

Patient::GridPoint Patient::PointOf(std::int16_t Frequency) {
    const float x = modSim::FrequencyToPosition(Frequency);
    // Segment is the floor of the position, so 8000 Hz gives position 7 and segment 7, the case
    // each Interpolate treats as the top grid point.
    return {x, static_cast<std::int16_t>(std::floor(x))};
}

std::int16_t Patient::Interpolate(const FrequencyArray<std::int16_t>& Values, GridPoint Point) {
    const float x = Point.Position;
    const std::int16_t a = Point.Segment;
    // The top grid point has no upper neighbour, so reading lower + 1 here would run past the
    // array.
    if (a == modSim::GridSize - 1) {
        return Values[static_cast<std::size_t>(a)];
    }
    const auto lower = static_cast<std::size_t>(a);
    // For example, 750 Hz lies at position 1.5, so 20 at index 1 and 30 at index 2 give 0.5 x 30 +
    // 0.5 x 20 = 25. Ties round to even, so 20 and 21 give 20.5, which becomes 20.
    const float weighted = (x - a) * Values[lower + 1] + ((a + 1) - x) * Values[lower];
    return Int16Arithmetic::RoundHalfEven(weighted);
}

float Patient::Interpolate(const FrequencyArray<float>& Values, GridPoint Point) {
    const float x = Point.Position;
    const std::int16_t a = Point.Segment;
    const auto lower = static_cast<std::size_t>(a);
    // Unlike the integer parameters, nothing is interpolated below the second grid point.
    if (a == 0 || a == modSim::GridSize - 1) {
        return Values[lower];
    }
    return (x - a) * Values[lower + 1] + ((a + 1) - x) * Values[lower];
}
