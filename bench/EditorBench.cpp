// Opening the patient editor lists every patient of the current file, reading each record.
#include "BenchFile.h"
#include "editor/EditorServices.h"
#include "editor/frmPatient.h"

#include <benchmark/benchmark.h>

namespace {

class NoNewPatients final : public EditorServices {
public:
    std::string ShowNewPatientDialog(bool) override { return "Cancel"; }
};

void OpenEditorOnFullFile(benchmark::State& state) {
    const BenchFile file(128);
    Patient current;
    NoNewPatients services;
    for (auto _ : state) {
        frmPatient editor(current, file.Path(), services);
        benchmark::DoNotOptimize(editor.RecordCount());
    }
}
BENCHMARK(OpenEditorOnFullFile)->Unit(benchmark::kMillisecond);

} // namespace
