// Opening the patient editor lists every patient of the current file, reading each record.
#include "BenchFile.h"
#include "editor/EditorServices.h"
#include "editor/frmPatient.h"

#include <benchmark/benchmark.h>

namespace {

// Services whose dialogs are all cancelled: opening the editor asks none of them.
class NoDialogs final : public EditorServices {
public:
    std::string ShowNewPatientDialog(bool) override { return "Cancel"; }
    std::optional<std::string> ShowCopyTargetDialog(const std::string&) override { return {}; }
};

void OpenEditorOnFullFile(benchmark::State& state) {
    const BenchFile file(128);
    Patient current;
    NoDialogs services;
    for (auto _ : state) {
        frmPatient editor(current, file.Path(), services);
        benchmark::DoNotOptimize(editor.RecordCount());
    }
}
BENCHMARK(OpenEditorOnFullFile)->Unit(benchmark::kMillisecond);

} // namespace
