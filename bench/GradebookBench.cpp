// The tutor's gradebook over a class's folder: every hand-in read, found in the database, checked
// and reported on as the review does, once when the folder is opened and again at each refresh.
#include "BenchFile.h"
#include "LongSession.h"
#include "classroom/Gradebook.h"
#include "session/SessionFile.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr int HandIns = 500;
constexpr int Patients = 20;
constexpr std::size_t Presentations = 200;

// A class's hand-in folder in the system's temporary directory, removed afterwards: each trainee
// tested one of the database's patients, spread over a subfolder per week.
class HandInFolder {
public:
    explicit HandInFolder(const Patient& Tested)
        : m_Path(fs::temp_directory_path() /
                 ("orvik-bench-hand-ins-" + std::to_string(::getpid()))) {
        SessionRecord session = LongSession(Presentations);
        session.CheckNumber = Tested.GetCheckNumber();
        for (int i = 0; i < HandIns; ++i) {
            session.Trainee = "trainee " + std::to_string(i);
            session.PatientName = "Patient " + std::to_string(1 + i % Patients);
            const fs::path week = m_Path / ("week " + std::to_string(1 + i % 5));
            fs::create_directories(week);
            SessionFile::Save(week / (session.Trainee + ".orviksession"), session);
        }
    }
    ~HandInFolder() {
        std::error_code ignored;
        fs::remove_all(m_Path, ignored);
    }
    HandInFolder(const HandInFolder&) = delete;
    HandInFolder& operator=(const HandInFolder&) = delete;

    const fs::path& Path() const { return m_Path; }

private:
    fs::path m_Path;
};

// The peak resident memory of the process so far, in MB.
double PeakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kB on Linux
}

struct Class {
    BenchFile Database{Patients};
    HandInFolder Folder{Patient()};
};

const Class& TheClass() {
    static const Class made; // once, outside every timed loop
    return made;
}

void GradeFolder500HandIns(benchmark::State& state) {
    const Class& made = TheClass();
    const double before = PeakMegabytes();
    std::size_t graded = 0;
    for (auto _ : state) {
        Gradebook book(made.Database.Path());
        book.Grade(made.Folder.Path());
        graded = static_cast<std::size_t>(
            std::ranges::count_if(book.Rows(), [](const GradeRow& Row) { return Row.Graded(); }));
        benchmark::DoNotOptimize(book.Rows().data());
    }
    state.counters["graded"] = static_cast<double>(graded);
    state.counters["peak_MB_added"] = PeakMegabytes() - before;
    state.SetLabel("target < 2 s on one core; peak memory added target < 100 MB");
}
BENCHMARK(GradeFolder500HandIns)->Unit(benchmark::kMillisecond)->Iterations(3);

// A refresh when nothing arrived: the folder scanned, no file read again.
void RegradeUnchangedFolder500HandIns(benchmark::State& state) {
    const Class& made = TheClass();
    Gradebook book(made.Database.Path());
    book.Grade(made.Folder.Path());
    std::size_t read = 0;
    for (auto _ : state) {
        read = book.Grade(made.Folder.Path());
        benchmark::DoNotOptimize(read);
    }
    state.counters["read"] = static_cast<double>(read);
    state.SetLabel("target < 50 ms: a refresh at every file that arrives");
}
BENCHMARK(RegradeUnchangedFolder500HandIns)->Unit(benchmark::kMillisecond);

} // namespace
