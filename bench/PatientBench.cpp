// The response decision is made on every press of a Present button; these measure its cost.
#include "DecisionMix.h"
#include "patient/Patient.h"

#include <benchmark/benchmark.h>

namespace {

StimulusState ToneWithContralateralNoise() {
    StimulusState stimulus{};
    // The fields are frequency, route, level and whether the tone is present.
    stimulus.Tone1 = {1500, 0, 40, true}; // left earphone, between grid points
    // Tone 2 is off, so only the tone and the noise enter the decision.
    stimulus.Tone2 = {1500, 1, 0, false};
    stimulus.Noise = {1500, 1, 70, true}; // right earphone
    return stimulus;
}

void SignalDecisionToneWithNoise(benchmark::State& state) {
    Patient patient;
    const StimulusState stimulus = ToneWithContralateralNoise();
    float probability = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(patient.GetSignalResponse(stimulus, false, probability));
        // The written probability is kept live too, so the work that fills it is not dropped.
        benchmark::DoNotOptimize(probability);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SignalDecisionToneWithNoise);

void SignalDecisionAllSources(benchmark::State& state) {
    Patient patient;
    StimulusState stimulus = ToneWithContralateralNoise();
    // Turning tone 2 on, on a third route, makes the decision weigh all three sources, and this
    // time it is ascending.
    stimulus.Tone2 = {1500, 2, 35, true};
    float probability = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(patient.GetSignalResponse(stimulus, true, probability));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SignalDecisionAllSources);

// Decisions per second over the mix; each iteration is one decision.
void DecisionMixture(benchmark::State& state) {
    // Fixed seeds make every run draw the same 8 patients and 4096 cases, so results compare
    // across runs. About one case in twenty (noise present, 0.5, times 0.1) judges the masker.
    std::vector<Patient> patients = DecisionMix::Patients(8, 20261213);
    const std::vector<DecisionMix::Case> cases = DecisionMix::Cases(4096, patients.size(), 4242);
    std::size_t next = 0;
    float probability = 0;
    for (auto _ : state) {
        const DecisionMix::Case& c = cases[next];
        Patient& patient = patients[c.PatientIndex];
        const bool responds = c.Masker
                                  ? patient.GetMaskerResponse(c.Stimulus, c.Ascending, probability)
                                  : patient.GetSignalResponse(c.Stimulus, c.Ascending, probability);
        benchmark::DoNotOptimize(responds);
        benchmark::DoNotOptimize(probability);
        // This wraps to the first case after case 4095, without a division.
        next = next + 1 == cases.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DecisionMixture);

void InterpolatedGetter(benchmark::State& state) {
    Patient patient;
    std::int16_t frequency = 250;
    for (auto _ : state) {
        benchmark::DoNotOptimize(patient.GetRabsThreshSignalInterpolated(frequency));
        // The frequency steps by 5 Hz from 250 to 12000, which is 2351 values per sweep, most of
        // them between grid points, and then starts again at 250.
        frequency = static_cast<std::int16_t>(frequency >= 12000 ? 250 : frequency + 5);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(InterpolatedGetter);

} // namespace
