// One calculation document rendered in-process from its request to PDF bytes.
#include <benchmark/benchmark.h>

#include "CalcDocRequest.h"
#include "calcdoc/CalculationDocument.h"

static void BM_CalculationDocumentPdf(benchmark::State& state) {
  const std::string request = vek::test::CalcDocRequest(true, true).dump();
  for (auto _ : state) {
    benchmark::DoNotOptimize(vek::RenderCalculationDocument(request));
  }
}
BENCHMARK(BM_CalculationDocumentPdf)->Unit(benchmark::kMillisecond);
