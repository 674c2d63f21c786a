// Start-up of the simulator's windows to their first frame, against bare Qt windows. Every program
// is a process of its own that ends at its first flushed frame, so neither shutting down nor the
// benchmark's own libraries count. The two programs of a pair run one after the other, in turns,
// so a change of load on the machine touches both sides of a ratio alike; each ratio reported is
// the median of the pairs' ratios. Instructions are counted by callgrind where valgrind is
// installed. With DISPLAY set the pairs run on that X server as well: scripts/bench-startup.sh
// runs them on Xvfb inside a session bus of their own.
#ifdef ORVIK_PROBE_DIRECTORY

#include "BenchFile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A scratch directory for one benchmark: the editor's 128-patient file, the console's per-user
// data directory and the probes' output.
class Scratch {
public:
    Scratch() : m_Directory(MakeDirectory()), m_File(128) { fs::create_directory(DataHome()); }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(m_Directory, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string DatabaseFile() const { return m_File.Path(); }
    std::string DataHome() const { return (m_Directory / "data").string(); }
    std::string OutputFile() const { return (m_Directory / "output").string(); }
    std::string ErrorFile() const { return (m_Directory / "errors").string(); }

private:
    static fs::path MakeDirectory() {
        std::string pattern = (fs::temp_directory_path() / "orvik-startup-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch directory");
        }
        return pattern;
    }

    fs::path m_Directory;
    BenchFile m_File;
};

struct Probe {
    const char* Name;       // program file name in the probe directory
    bool OpensDatabaseFile; // takes the scratch database file as its argument
};

constexpr Probe BareWindow{"orvik_probe_bare", false};
constexpr Probe LabelWindow{"orvik_probe_label", false};
constexpr Probe ConsoleWindow{"orvik_probe_console", false};
constexpr Probe EditorWindow{"orvik_probe_editor", true};
constexpr Probe EditorFromConsole{"orvik_probe_editor_from_console", true};

struct Run {
    double Milliseconds = 0;
    double PeakMiB = 0;
    std::string Output; // standard output
    std::string Errors; // standard error
};

std::string Contents(const std::string& Path) {
    std::ifstream in(Path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<std::string> FindValgrind() {
    const char* path = std::getenv("PATH");
    std::istringstream directories(path != nullptr ? path : "");
    for (std::string directory; std::getline(directories, directory, ':');) {
        const std::string candidate = directory + "/valgrind";
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

// Runs a probe on Platform, under callgrind when Valgrind is given.
Run RunProbe(const Probe& Which, const std::string& Platform, const Scratch& Files,
             const std::optional<std::string>& Valgrind = std::nullopt) {
    std::vector<std::string> arguments;
    if (Valgrind) {
        arguments = {*Valgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null"};
    }
    arguments.push_back((fs::path(ORVIK_PROBE_DIRECTORY) / Which.Name).string());
    if (Which.OpensDatabaseFile) {
        arguments.push_back(Files.DatabaseFile());
    }
    std::vector<std::string> environment{"QT_QPA_PLATFORM=" + Platform,
                                         "XDG_DATA_HOME=" + Files.DataHome()};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        if (!entry.starts_with("QT_QPA_PLATFORM=") && !entry.starts_with("XDG_DATA_HOME=")) {
            environment.push_back(entry);
        }
    }
    const auto pointers = [](std::vector<std::string>& Strings) {
        std::vector<char*> result;
        for (std::string& s : Strings) {
            result.push_back(s.data());
        }
        result.push_back(nullptr);
        return result;
    };
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, Files.OutputFile().c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, Files.ErrorFile().c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error(std::string("cannot start ") + argv[0]);
    }
    int status = 0;
    rusage usage{};
    const bool waited = ::wait4(child, &status, 0, &usage) == child;
    const auto end = std::chrono::steady_clock::now();

    Run run;
    run.Milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    run.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.Output = Contents(Files.OutputFile());
    run.Errors = Contents(Files.ErrorFile());
    if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(std::string(Which.Name) + " failed on " + Platform + ": " +
                                 run.Errors);
    }
    return run;
}

// The number after Key= in Text, if it is there.
std::optional<double> ValueAfter(const std::string& Text, const std::string& Key) {
    const std::size_t at = Text.find(Key);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::strtod(Text.c_str() + at + Key.size(), nullptr);
}

double Instructions(const Probe& Which, const std::string& Platform, const Scratch& Files,
                    const std::string& Valgrind) {
    const Run run = RunProbe(Which, Platform, Files, Valgrind);
    const std::size_t at = run.Errors.rfind("Collected : ");
    if (at == std::string::npos) {
        throw std::runtime_error("callgrind gave no count for " + std::string(Which.Name));
    }
    std::string digits;
    for (const char c : run.Errors.substr(at + 12)) {
        if (c == '\n') {
            break;
        }
        if (c != ',') {
            digits += c;
        }
    }
    return std::stod(digits);
}

double Median(std::vector<double> Values) {
    if (Values.empty()) {
        return 0;
    }
    std::sort(Values.begin(), Values.end());
    const std::size_t middle = Values.size() / 2;
    return Values.size() % 2 == 1 ? Values[middle] : (Values[middle - 1] + Values[middle]) / 2;
}

// Subject against Baseline on Platform. Each iteration is one pair; its time is the subject's.
void PairedStartup(benchmark::State& State, Probe Baseline, Probe Subject, std::string Platform) {
    const Scratch files;
    std::vector<double> timeRatios, memoryRatios, subjectTimes, subjectMemory, firstFrames;
    bool subjectFirst = false;
    for (auto _ : State) {
        Run baseline, subject;
        if (subjectFirst) {
            subject = RunProbe(Subject, Platform, files);
            baseline = RunProbe(Baseline, Platform, files);
        } else {
            baseline = RunProbe(Baseline, Platform, files);
            subject = RunProbe(Subject, Platform, files);
        }
        subjectFirst = !subjectFirst;
        State.SetIterationTime(subject.Milliseconds / 1000.0);
        timeRatios.push_back(subject.Milliseconds / baseline.Milliseconds);
        memoryRatios.push_back(subject.PeakMiB / baseline.PeakMiB);
        subjectTimes.push_back(subject.Milliseconds);
        subjectMemory.push_back(subject.PeakMiB);
        if (const std::optional<double> ms = ValueAfter(subject.Output, "first_frame_ms=")) {
            firstFrames.push_back(*ms);
        }
    }
    State.counters["time_ratio"] = Median(timeRatios);
    State.counters["peak_memory_ratio"] = Median(memoryRatios);
    State.counters["peak_MiB"] = Median(subjectMemory);
    if (!firstFrames.empty()) {
        State.counters["open_to_first_frame_ms"] = Median(firstFrames);
    }
    // Instruction counts hardly vary between runs: one pair, in the same order as above.
    if (const std::optional<std::string> valgrind = FindValgrind()) {
        const double baseline = Instructions(Baseline, Platform, files, *valgrind);
        const double subject = Instructions(Subject, Platform, files, *valgrind);
        State.counters["instructions_ratio"] = subject / baseline;
        State.counters["M_instructions"] = subject / 1e6;
    }
}

struct Pair {
    const char* Name;
    Probe Baseline;
    Probe Subject;
};

constexpr Pair Pairs[] = {
    {"LabelWindowAgainstBareWindow", BareWindow, LabelWindow},
    {"ConsoleAgainstLabelWindow", LabelWindow, ConsoleWindow},
    {"EditorOn128PatientsAgainstLabelWindow", LabelWindow, EditorWindow},
    // The editor opened from the console, against the console alone.
    {"EditorFromConsoleAgainstConsole", ConsoleWindow, EditorFromConsole},
};

std::vector<std::string> Platforms() {
    std::vector<std::string> platforms{"offscreen"};
    if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != '\0') {
        platforms.emplace_back("xcb");
    }
    return platforms;
}

const bool Registered = [] {
    for (const std::string& platform : Platforms()) {
        for (const Pair& pair : Pairs) {
            benchmark::RegisterBenchmark(
                ("Startup/" + std::string(pair.Name) + "/" + platform).c_str(), PairedStartup,
                pair.Baseline, pair.Subject, platform)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
        }
    }
    return true;
}();

} // namespace

#endif
