// The case builder: a patient from a full two-ear audiogram as the tutor types it, and the whole
// case library as the build makes it.
#include "cases/CaseFile.h"
#include "cases/RandomCase.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

void BuildMixedLossPatient(benchmark::State& state) {
    // A mixed loss on one ear and a sloping loss on the other, bone given at every frequency.
    const Cases::Case mixed =
        Cases::RandomCase({Cases::Profile::MixedLoss, Cases::Difficulty::High, 7});
    for (auto _ : state) {
        benchmark::DoNotOptimize(Cases::Build(mixed.Wanted, 7));
    }
    state.SetLabel("target < 50 ms");
}
BENCHMARK(BuildMixedLossPatient)->Unit(benchmark::kMillisecond);

void BuildCaseLibrary(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(ORVIK_CASES_DIR)) {
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path());
            std::ostringstream text;
            text << in.rdbuf();
            texts.push_back(text.str());
        }
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(Cases::BuildCase(Cases::ReadCase(text)));
        }
    }
    state.counters["cases"] = static_cast<double>(texts.size());
    state.SetLabel("target < 2 s");
}
BENCHMARK(BuildCaseLibrary)->Unit(benchmark::kMillisecond);

} // namespace
