// The database operations on a full file: each one reopens the file for every phase and reads
// the index afresh, as prescribed, so these measure what the editor and Save As do. Each holds
// the file's lock for its whole length, and the writing ones flush to the disk before they report
// success (an append twice: before and after its count), so the disk's flush time bounds them.
#include "BenchFile.h"
#include "patient/Patient.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int FullFile = 128;

std::string ReadWhole(const std::string& Path) {
    std::ifstream stream(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void CountPatients(benchmark::State& state) {
    const BenchFile file(FullFile);
    const Patient patient;
    for (auto _ : state) {
        benchmark::DoNotOptimize(patient.GetNumberOfPatients(file.Path()));
    }
}
BENCHMARK(CountPatients);

// What the patient editor does to fill its list.
void ReadAllPatients(benchmark::State& state) {
    const BenchFile file(FullFile);
    Patient patient;
    for (auto _ : state) {
        for (std::int16_t number = 1; number <= FullFile; ++number) {
            benchmark::DoNotOptimize(patient.ReadPatientFromFile(file.Path(), number));
        }
    }
    state.SetItemsProcessed(state.iterations() * FullFile);
}
BENCHMARK(ReadAllPatients)->Unit(benchmark::kMillisecond);

void DeleteAndUndeletePatient(benchmark::State& state) {
    const BenchFile file(FullFile);
    const Patient patient;
    for (auto _ : state) {
        benchmark::DoNotOptimize(patient.DeletePatientFromFile(file.Path(), 64));
        benchmark::DoNotOptimize(patient.UnDeletePatientFromFile(file.Path(), 64));
    }
}
BENCHMARK(DeleteAndUndeletePatient);

// The 128th append; the file goes back to its 127 patients outside the timing.
void AppendThe128thPatient(benchmark::State& state) {
    const BenchFile file(FullFile - 1);
    const std::string original = ReadWhole(file.Path());
    Patient patient;
    patient.SetPatientName("Patient 128");
    for (auto _ : state) {
        benchmark::DoNotOptimize(patient.AddPatientToFile(file.Path()));
        state.PauseTiming();
        std::ofstream(file.Path(), std::ios::binary | std::ios::trunc) << original;
        state.ResumeTiming();
    }
}
BENCHMARK(AppendThe128thPatient);

} // namespace
