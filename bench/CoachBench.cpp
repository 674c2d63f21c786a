// The coach judges the whole session after every console event while the Coach dock is shown.
#include "LongSession.h"
#include "coach/ProcedureCoach.h"

#include <benchmark/benchmark.h>

namespace {

void JudgeSession2000Presentations(benchmark::State& state) {
    const SessionRecord session = LongSession(2000);
    std::size_t judgements = 0;
    for (auto _ : state) {
        judgements = ProcedureCoach::Judge(session.Log, session.Audiogram).size();
        benchmark::DoNotOptimize(judgements);
    }
    state.counters["judgements"] = static_cast<double>(judgements);
    state.SetLabel("target < 10 ms, well inside a frame");
}
BENCHMARK(JudgeSession2000Presentations)->Unit(benchmark::kMillisecond);

} // namespace
