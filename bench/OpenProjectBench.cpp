// Opening a project recalculates every assigned component; this measures a project of
// 100 assigned components, each with the full automatic search.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchProjects.h"
#include "session/VekSession.h"
#include "settings/VekSettings.h"

namespace {

void BM_OpenProject100(benchmark::State& state) {
  const std::filesystem::path& path = vek::bench::ProjectFile100();
  for (auto _ : state) {
    vek::TVEKSettingsStore settings;
    vek::TVekSession session(settings);
    session.Open(path);
    benchmark::DoNotOptimize(session.GetProject());
  }
}
BENCHMARK(BM_OpenProject100)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
