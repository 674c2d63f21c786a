// The check of a whole audiogram runs when the trainee presses Check and when a review opens.
#include "audiogram/AudiogramCheck.h"

#include <benchmark/benchmark.h>

namespace {

using Transducer = Expected::Transducer;

// A 60 dB sensorineural loss on the right: every air and bone frequency of both ears stored at
// the ear's threshold, the right ear's masked, as a careful trainee hands it in.
void CheckFullAudiogram(benchmark::State& state) {
    Patient patient;
    for (std::int16_t index = 0; index < 8; ++index) {
        patient.SetLabsThreshSignal(index, 5);
        patient.SetRabsThreshSignal(index, 55);
    }
    TraineeAudiogram audiogram;
    for (const Ear ear : BothEars) {
        for (const Transducer kind : {Transducer::Earphone, Transducer::Bone}) {
            for (const std::int16_t frequency :
                 {250, 500, 750, 1000, 1500, 2000, 3000, 4000, 6000, 8000}) {
                if (kind == Transducer::Bone && frequency > 4000) {
                    continue;
                }
                const auto threshold = Expected::EarThreshold(patient, ear, kind, frequency, 5);
                std::optional<NoiseMasking> noise;
                if (ear == Ear::Right) {
                    noise = NoiseMasking{60, Transducer::Earphone, Ear::Left};
                }
                audiogram.Store({ear, kind, frequency, threshold.value_or(0), true, noise});
            }
        }
    }
    std::size_t points = 0;
    for (auto _ : state) {
        const AudiogramCheck::Result result = AudiogramCheck::Check(audiogram, patient, true);
        points = result.Points.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["points"] = static_cast<double>(points);
    state.SetLabel("target < 20 ms: the marks appear with the click");
}
BENCHMARK(CheckFullAudiogram)->Unit(benchmark::kMillisecond);

} // namespace
