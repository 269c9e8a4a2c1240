// What a calculated component keeps in memory. The global allocation functions of this
// program are replaced to count the bytes that are allocated and not yet freed (the
// usable size of each block as malloc_usable_size tells it, so that the figure includes
// the allocator's rounding); the benchmark reports the growth while an opened project of
// 100 assigned components is alive, per component.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "BenchProjects.h"
#include "session/VekSession.h"
#include "settings/VekSettings.h"

namespace {

std::atomic<long long> gLiveBytes{0};

}  // namespace

void* operator new(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  gLiveBytes += static_cast<long long>(malloc_usable_size(block));
  return block;
}

void* operator new[](std::size_t size) {
  return operator new(size);
}

void operator delete(void* block) noexcept {
  if (block != nullptr) {
    gLiveBytes -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
  }
}

void operator delete[](void* block) noexcept {
  operator delete(block);
}

void operator delete(void* block, std::size_t) noexcept {
  operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept {
  operator delete(block);
}

namespace {

constexpr int kComponents = 100;

void BM_CalculatedComponentBytes(benchmark::State& state) {
  const std::filesystem::path& path = vek::bench::ProjectFile100();
  vek::TVEKSettingsStore settings;
  // Whatever the first opening sets up for good (texts, pools) is not the components'.
  vek::TVekSession(settings).Open(path);
  long long bytes = 0;
  for (auto _ : state) {
    vek::TVekSession session(settings);
    const long long before = gLiveBytes.load();
    session.Open(path);
    bytes = gLiveBytes.load() - before;
    benchmark::DoNotOptimize(session.GetProject());
  }
  state.counters["bytes_per_component"] = static_cast<double>(bytes) / kComponents;
}
BENCHMARK(BM_CalculatedComponentBytes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
