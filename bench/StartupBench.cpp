// Start-up of the console window to its first frame, beside a bare Qt window's with and without
// text, each in a process of its own so that time and peak memory are the whole program's.
#ifdef ORVIK_STARTUP_PROBE

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <stdexcept>

extern char** environ;

namespace {

// Runs the probe with Mode and returns its peak resident memory in KiB.
long RunProbe(const char* Mode) {
    char program[] = ORVIK_STARTUP_PROBE;
    std::string mode = Mode;
    char* arguments[] = {program, mode.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0) {
        throw std::runtime_error("cannot start the start-up probe");
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the start-up probe failed");
    }
    return usage.ru_maxrss;
}

void Startup(benchmark::State& State, const char* Mode) {
    long peak = 0;
    for (auto _ : State) {
        peak = std::max(peak, RunProbe(Mode));
    }
    State.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
}

void BareWindowStartup(benchmark::State& State) {
    Startup(State, "bare");
}
void BareWindowWithTextStartup(benchmark::State& State) {
    Startup(State, "text");
}
void ConsoleWindowStartup(benchmark::State& State) {
    Startup(State, "console");
}

BENCHMARK(BareWindowStartup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareWindowWithTextStartup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ConsoleWindowStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

#endif
