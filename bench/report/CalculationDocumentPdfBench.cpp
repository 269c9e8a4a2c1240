// One calculation document rendered in-process from its request to PDF bytes.
#include <benchmark/benchmark.h>

#include <memory>

#include "CalcDocRequest.h"
#include "calcdoc/CalculationDocument.h"
#include "documents/VekPrintOut.h"

namespace {

// The request the program sends for a calculated component: the full document, with every
// proof and input of the engine's result.
std::string ProgramRequest() {
  auto vek = std::make_unique<vek::TVek>();
  vek->CalculateDB();
  vek->SetState(vek::TVEKSignal::ASSIGN);
  vek::TVekProject project;
  auto component = std::make_unique<vek::TVekComponent>(std::move(vek), "P-017", "Attika Nord", 2);
  project.AddVekComponent(component);
  vek::TVekPrintOut printOut(nullptr, vek::TVEKPrintType::FULL_PRINT, &project, 0, {});
  printOut.CreateRenderServiceData();
  return printOut.GetRenderData();
}

}  // namespace

static void BM_CalculationDocumentPdf(benchmark::State& state) {
  const std::string request = ProgramRequest();
  for (auto _ : state) {
    benchmark::DoNotOptimize(vek::RenderCalculationDocument(request));
  }
}
BENCHMARK(BM_CalculationDocumentPdf)->Unit(benchmark::kMillisecond);

// The short document another client gets without the member "calculation".
static void BM_CalculationDocumentPdfShort(benchmark::State& state) {
  const std::string request = vek::test::CalcDocRequest(true, true).dump();
  for (auto _ : state) {
    benchmark::DoNotOptimize(vek::RenderCalculationDocument(request));
  }
}
BENCHMARK(BM_CalculationDocumentPdfShort)->Unit(benchmark::kMillisecond);
