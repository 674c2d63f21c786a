/*
 * Builds reproducible random patients and stimuli for the decision tests, and records everything a
 * response call leaves behind. SampleMaker draws parameters and stimulus sources from its own
 * seeded engine. Most draws fall in ordinary ranges; extreme draws can also reach the int16
 * limits, infinities, NaN, or frequencies that are non-positive or off the grid. CountingRandom is
 * the source the patient draws from during a decision, and it counts those draws. Respond calls a
 * chosen response member through a member pointer and catches any std::exception. It then packs
 * the result, probability bits, side heard, both principal maskers and draw count into an Outcome
 * that compares field by field.
 */
#pragma once

// Seeded samples of patients and stimuli, from the usual to the absurd, and everything a response
// call leaves behind: what the tests of the decision compare.
#include "patient/Patient.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace DecisionSamples {

// Uniform draws from a seeded engine, counted.
class CountingRandom final : public RandomSource {
public:
    explicit CountingRandom(std::uint32_t Seed) : m_Engine(Seed) {}
    float NextUniform() override {
        // The count is raised before the engine is used, so Draws reports every call, including
        // draws a decision took before it threw.
        ++m_Draws;
        // Keeps the top 24 of the engine's 32 bits and scales them by 2^-24, so each value is an
        // exact float in [0, 1). The largest raw draw gives (2^24 - 1) / 2^24, just below one.
        return static_cast<float>(m_Engine() >> 8) * 0x1p-24f;
    }
    int Draws() const { return m_Draws; }

private:
    std::mt19937 m_Engine;
    int m_Draws = 0;
};

// Frequency draws pick from these half the time; the parameter tests map the same eight values to
// indices 0 to 7.
constexpr std::array<std::int16_t, 8> GridFrequencies{250, 500, 1000, 2000, 3000, 4000, 6000, 8000};
// Frequencies that lie between grid points or beyond the grid, which make the patient interpolate
// or hold an end value.
constexpr std::array<std::int16_t, 6> BetweenGridFrequencies{125, 750, 1500, 3500, 5000, 12000};

// Draws of every kind a decision can meet, from the usual to the absurd.
class SampleMaker {
public:
    explicit SampleMaker(std::uint32_t Seed) : m_Engine(Seed) {}

    // Each call builds a fresh distribution over the shared engine, so the whole sample sequence
    // depends only on the seed and the order of calls.
    bool Chance(double Probability) { return std::bernoulli_distribution(Probability)(m_Engine); }
    int Between(int Lower, int Upper) {
        return std::uniform_int_distribution(Lower, Upper)(m_Engine);
    }
    std::int16_t Int16(int Lower, int Upper) {
        return static_cast<std::int16_t>(Between(Lower, Upper));
    }

    // With Extreme set, 2% of draws leave the -30 to 130 dB range. Half of those take one of six
    // edge levels and half take any int16.
    std::int16_t Level(bool Extreme) {
        if (Extreme && Chance(0.02)) {
            static constexpr std::array<std::int16_t, 6> edges{-32768, 32767, -20000,
                                                               20000,  3000,  -3000};
            return Chance(0.5) ? edges[static_cast<std::size_t>(Between(0, 5))]
                               : Int16(-32768, 32767);
        }
        return Int16(-30, 130);
    }

    // Extreme slopes come 10% of the time from infinities, NaN, a huge value, a negative, signed
    // zeros and the smallest denormal; the rest are uniform in [0, 1).
    float Slope(bool Extreme) {
        if (Extreme && Chance(0.1)) {
            static constexpr float inf = std::numeric_limits<float>::infinity();
            static const std::array<float, 8> edges{
                inf,  -inf,  std::numeric_limits<float>::quiet_NaN(), 1e30f, -5.0f,
                0.0f, -0.0f, std::numeric_limits<float>::denorm_min()};
            return edges[static_cast<std::size_t>(Between(0, 7))];
        }
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(m_Engine);
    }

    std::int16_t Frequency(bool Extreme) {
        // Kinds 0 to 4 pick a grid frequency and 5 to 7 a between-grid one. Kinds 8 and 9 do the
        // same unless Extreme is set. With Extreme, they give a frequency from -1000 to 0 one time
        // in five, and otherwise any frequency from 1 to 16000 Hz.
        const int kind = Between(0, 9);
        if (kind < 5) {
            return GridFrequencies[static_cast<std::size_t>(Between(0, 7))];
        }
        if (kind < 8 || !Extreme) {
            return BetweenGridFrequencies[static_cast<std::size_t>(Between(0, 5))];
        }
        return Chance(0.2) ? Int16(-1000, 0) : Int16(1, 16000);
    }

    std::int16_t Route(bool Extreme) {
        // Routes normally run 0 to 5. With Extreme, one draw in twenty is -1 or 6, one past each
        // end.
        return Extreme && Chance(0.05) ? (Chance(0.5) ? -1 : 6) : Int16(0, 5);
    }

    // The parameter-list macro expands once per parameter, and each is set at all eight indices.
    // Float parameters get a slope draw. Integer parameters get a Level draw when Extreme is set,
    // and otherwise a value from -20 to 80.
    Patient MakePatient(bool Extreme) {
        Patient patient;
        for (std::int16_t index = 0; index < 8; ++index) {
#define ORVIK_SET_DRAWN_PARAMETER(Stem, Type, Default, InterpolatedSuffix)                         \
    if constexpr (std::is_same_v<Type, float>) {                                                   \
        patient.Set##Stem(index, Slope(Extreme));                                                  \
    } else {                                                                                       \
        patient.Set##Stem(index, Extreme ? Level(true) : Int16(-20, 80));                          \
    }
            ORVIK_PATIENT_PARAMETERS(ORVIK_SET_DRAWN_PARAMETER)
#undef ORVIK_SET_DRAWN_PARAMETER
        }
        return patient;
    }

    // Braced initialisers are evaluated left to right, so the order of draws, and with it each
    // seeded sample, is fixed. Tone 2 and the noise reuse tone 1's frequency 80% and 60% of the
    // time. Tone 1 is present 90% of the time, tone 2 30% and the noise 50%.
    StimulusState MakeStimulus(bool Extreme) {
        StimulusState stimulus{};
        const std::int16_t tone = Frequency(Extreme);
        stimulus.Tone1 = {tone, Route(Extreme), Level(Extreme), Chance(0.9)};
        stimulus.Tone2 = {Chance(0.8) ? tone : Frequency(Extreme), Route(Extreme), Level(Extreme),
                          Chance(0.3)};
        stimulus.Noise = {Chance(0.6) ? tone : Frequency(Extreme), Route(Extreme), Level(Extreme),
                          Chance(0.5)};
        return stimulus;
    }

private:
    std::mt19937 m_Engine;
};

// Everything a response call leaves behind.
struct Outcome {
    bool Responds = false;
    // Storing the raw bits makes NaN results compare equal to each other under the defaulted ==,
    // and keeps -0 distinct from 0.
    std::uint32_t ProbabilityBits = 0;
    std::string Error; // the exception's type and message, empty when none
    std::int16_t SideHeard = 0;
    std::int16_t MaskerLeft = 0;
    std::int16_t MaskerRight = 0;
    // Read from the CountingRandom after the call, so the count is cumulative over every call made
    // on the same source.
    int Draws = 0;

    // Field-by-field comparison: two calls agree only if the result, error text, side, maskers and
    // draw count all match.
    bool operator==(const Outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& Out, const Outcome& O) {
    return Out << "responds " << O.Responds << ", probability bits " << O.ProbabilityBits
               << ", error '" << O.Error << "', side " << O.SideHeard << ", maskers "
               << O.MaskerLeft << "/" << O.MaskerRight << ", draws " << O.Draws;
}

using Response = bool (Patient::*)(const StimulusState&, bool, float&);

// The probability starts at -1, so an output the call never wrote shows up as that value's bits.
// Side heard and maskers are read even after an exception, capturing whatever state the failed
// call left.
inline Outcome Respond(Patient& Subject, CountingRandom& Random, Response Call,
                const StimulusState& Stimulus, bool Ascending) {
    Outcome outcome;
    float probability = -1;
    try {
        outcome.Responds = (Subject.*Call)(Stimulus, Ascending, probability);
    } catch (const std::exception& error) {
        // typeid of the caught reference gives the dynamic type, so overflow_error and
        // out_of_range stay distinct. The name string itself is implementation-defined.
        outcome.Error = std::string(typeid(error).name()) + ": " + error.what();
    }
    outcome.ProbabilityBits = std::bit_cast<std::uint32_t>(probability);
    outcome.SideHeard = Subject.GetSideHeard();
    outcome.MaskerLeft = Subject.GetPrincipalMasker(0);
    outcome.MaskerRight = Subject.GetPrincipalMasker(1);
    outcome.Draws = Random.Draws();
    return outcome;
}

// Writes one source as "name {f Hz, route r, l dB, on/off} ", with a trailing space so that the
// three sources can be joined.
inline void Describe(std::ostream& Out, const char* Name, const StimulusSource& S) {
    Out << Name << " {" << S.Frequency << " Hz, route " << S.Route << ", " << S.Level << " dB, "
        << (S.Present ? "on" : "off") << "} ";
}

inline std::string Describe(const StimulusState& S) {
    std::ostringstream text;
    Describe(text, "tone 1", S.Tone1);
    Describe(text, "tone 2", S.Tone2);
    Describe(text, "noise", S.Noise);
    return text.str();
}

} // namespace DecisionSamples
