// Saving and opening the session file of a long test: 2,000 presentations.
#include "LongSession.h"
#include "session/SessionFile.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

// The process id in the name keeps concurrent benchmark processes off each other's file. Both
// benchmarks here share this path, and each removes it when done.
std::filesystem::path BenchPath() {
    return std::filesystem::temp_directory_path() /
           ("orvik-bench-" + std::to_string(::getpid()) + ".orviksession");
}

void SaveSession2000Presentations(benchmark::State& state) {
    const SessionRecord session = LongSession(2000);
    const std::filesystem::path path = BenchPath();
    for (auto _ : state) {
        // Each iteration overwrites the same file, so the size read afterwards is that of the last
        // save.
        SessionFile::Save(path, session);
    }
    // The size must be read before the file is removed; otherwise file_size would throw.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    state.SetLabel("target < 50 ms");
}
BENCHMARK(SaveSession2000Presentations)->Unit(benchmark::kMillisecond);

void OpenSession2000Presentations(benchmark::State& state) {
    const std::filesystem::path path = BenchPath();
    // The file is saved once, before the timing, so the loop measures only Open. The log
    // LongSession(2000) builds holds 2201 entries: one patient change, 2000 presentations and 200
    // stores.
    SessionFile::Save(path, LongSession(2000));
    std::size_t entries = 0;
    for (auto _ : state) {
        entries = SessionFile::Open(path).Log.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = static_cast<double>(entries);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    state.SetLabel("target < 50 ms");
}
BENCHMARK(OpenSession2000Presentations)->Unit(benchmark::kMillisecond);

} // namespace
