// The editor's preview recomputes the expected audiogram as the tutor types.
#include "analysis/Expected.h"

#include <benchmark/benchmark.h>

namespace {

// A sloping loss on both sides, 40 dB worse on the right, with both air transducers crossing the
// head at 40 dB: every right-ear test needs masking, half the audiogram.
Patient BilateralLoss() {
    Patient patient;
    for (std::int16_t index = 0; index < modSim::GridSize; ++index) {
        patient.SetLabsThreshSignal(index, static_cast<std::int16_t>(20 + 5 * index));
        patient.SetRabsThreshSignal(index, static_cast<std::int16_t>(60 + 5 * index));
        patient.SetRearphoneToL(index, 40);
        patient.SetRinsertToL(index, 40);
    }
    return patient;
}

void ExpectedAudiogramBilateralLoss(benchmark::State& state) {
    const Patient patient = BilateralLoss();
    std::size_t masked = 0;
    for (auto _ : state) {
        const Expected::AudiogramData audiogram = Expected::Audiogram(patient);
        masked = 0;
        for (const Expected::TestPoint& point : audiogram.Points) {
            masked += point.MaskingNeeded ? 1 : 0;
        }
        benchmark::DoNotOptimize(masked);
    }
    state.counters["masked points"] = static_cast<double>(masked);
    state.SetLabel("target < 20 ms");
}
BENCHMARK(ExpectedAudiogramBilateralLoss)->Unit(benchmark::kMillisecond);

} // namespace
