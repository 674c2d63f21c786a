#pragma once

#include "editor/ParameterRows.h"
#include "patient/Patient.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// A fixed mix of response decisions as a session asks for them: patients with parameters drawn
// from the editor's ranges, tones on and between the grid frequencies on every route, with and
// without a masking noise and a second tone, ascending and descending.
namespace DecisionMix {

struct Case {
    std::size_t PatientIndex;
    StimulusState Stimulus;
    bool Ascending;
    bool Masker; // a judgement of the noise itself rather than of the tone
};

inline constexpr std::array<std::int16_t, 12> Frequencies{250,  500,  750,  1000, 1500, 2000,
                                                          3000, 3500, 4000, 6000, 8000, 12000};

inline std::vector<Patient> Patients(std::size_t Count, std::uint32_t Seed) {
    std::mt19937 engine(Seed);
    std::vector<Patient> patients(Count);
    for (Patient& patient : patients) {
        for (const ParameterRow& row : ParameterRows()) {
            std::uniform_real_distribution<double> value(row.Lower, row.Upper);
            for (std::int16_t index = 0; index < 8; ++index) {
                row.Store(patient, index, row.Slope ? value(engine) : std::round(value(engine)));
            }
        }
    }
    return patients;
}

inline std::vector<Case> Cases(std::size_t Count, std::size_t PatientCount, std::uint32_t Seed) {
    std::mt19937 engine(Seed);
    const auto chance = [&engine](double Probability) {
        return std::bernoulli_distribution(Probability)(engine);
    };
    const auto pick = [&engine](int Lower, int Upper) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(Lower, Upper)(engine));
    };
    const auto frequency = [&] { return Frequencies[static_cast<std::size_t>(pick(0, 11))]; };

    std::vector<Case> cases;
    for (std::size_t i = 0; i < Count; ++i) {
        Case c{};
        c.PatientIndex = i % PatientCount;
        const std::int16_t toneFrequency = frequency();
        c.Stimulus.Tone1 = {toneFrequency, pick(0, 5), pick(-10, 100), chance(0.9)};
        // The second tone always shares the first one's frequency.
        c.Stimulus.Tone2 = {toneFrequency, pick(0, 5), pick(-10, 100), chance(0.25)};
        // Most sessions keep the dials linked; some move the noise away from the tone.
        const std::int16_t noiseFrequency = chance(0.75) ? toneFrequency : frequency();
        c.Stimulus.Noise = {noiseFrequency, pick(0, 5), pick(0, 110), chance(0.5)};
        c.Ascending = chance(0.5);
        c.Masker = c.Stimulus.Noise.Present && chance(0.1);
        cases.push_back(c);
    }
    return cases;
}

} // namespace DecisionMix
