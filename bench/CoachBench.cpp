// The coach judges the whole session after every console event while the Coach dock is shown.
#include "LongSession.h"
#include "coach/ProcedureCoach.h"
#include "coach/ProcedureReport.h"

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
    state.SetLabel("target < 5 ms, well inside a frame");
}
BENCHMARK(JudgeSession2000Presentations)->Unit(benchmark::kMillisecond);

// What a review's procedure report computes before it shows: every rule judged, and each rule's
// findings gathered into lines.
void ProcedureReport2000Presentations(benchmark::State& state) {
    const SessionRecord session = LongSession(2000);
    std::size_t lines = 0;
    for (auto _ : state) {
        const ProcedureReport report =
            ProcedureReports::Make(session.Log, session.Audiogram, {}, session.StengerTests);
        lines = 0;
        for (const RuleTally& tally : report.Rules) {
            lines += ProcedureReports::Grouped(tally.Findings).size();
        }
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetLabel("target < 50 ms: the report opens at once");
}
BENCHMARK(ProcedureReport2000Presentations)->Unit(benchmark::kMillisecond);

} // namespace
