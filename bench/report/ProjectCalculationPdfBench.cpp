// The calculation of a project of 100 calculated components bound as one PDF: the summary,
// every position's request and document, the sheet numbers and the outline.
#include <benchmark/benchmark.h>

#include "../BenchProjects.h"
#include "calcdoc/ProjectCalculationDocument.h"
#include "documents/ProjectCalculation.h"

static void BM_ProjectCalculationPdf100(benchmark::State& state) {
  const std::unique_ptr<vek::TVekProject> project = vek::bench::VariedProject(100);
  const vek::TPrintContext context{nullptr, [] { return std::string("01.06.2026"); }};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        vek::RenderProjectCalculation(vek::BuildProjectCalculation(*project, context)));
  }
}
BENCHMARK(BM_ProjectCalculationPdf100)->Unit(benchmark::kMillisecond);
