/*
 * Builds the projects the benchmarks measure. VariedDesignCase turns an index into one calculated
 * and assigned design, and VariedProject computes such cases in parallel and then adds them in
 * index order as positions P1, P2 and so on. ProjectFile100 saves a 100-component project once to
 * a temporary file that every caller shares.
 */
#include "BenchProjects.h"

#include <unistd.h>

#include <string>
#include <vector>

#include "core/ParallelFor.h"
#include "project/ProjectFile.h"

namespace vek::bench {

namespace {

std::unique_ptr<TVek> VariedDesignCase(std::size_t i) {
  auto vek = std::make_unique<TVek>();
  // Panels repeat after 100 components; the wind grows with each hundred.
  const double k = static_cast<double>(i % 100);
  vek->SetH_br(900 + 5 * k);
  vek->SetL_br(2000 + 20 * k);
  vek->SetF(125 + static_cast<double>(i % 4) * 10);
  vek->SetE_(100 + static_cast<double>(i % 6) * 10);
  // For example, i = 250 gives k = 50, so W_p = 0.8 + 0.5 + 0.002 = 1.302.
  vek->SetW_p(0.8 + 0.01 * k + 0.001 * static_cast<double>(i / 100));
  vek->CalculateDB();
  vek->SetState(TVEKSignal::ASSIGN);
  return vek;
}

}  // namespace

std::unique_ptr<TVekProject> VariedProject(std::size_t count) {
  std::vector<std::unique_ptr<TVek>> cases(count);
  // Each index writes only its own slot of cases, so the parallel calls never touch the same
  // element; the first failure in the returned list is rethrown.
  for (const std::exception_ptr& failure :
       RunInParallel(count, [&](std::size_t i) { cases[i] = VariedDesignCase(i); })) {
    if (failure) {
      std::rethrow_exception(failure);
    }
  }
  auto project = std::make_unique<TVekProject>();
  project->SetProject("Benchmark");
  for (std::size_t i = 0; i < count; ++i) {
    auto component = std::make_unique<TVekComponent>(std::move(cases[i]),
                                                     "P" + std::to_string(i + 1), "Brüstung", 2);
    project->AddVekComponent(component);
  }
  return project;
}

const std::filesystem::path& ProjectFile100() {
  // mkstemp puts a unique name in place of XXXXXX and creates the file; it is closed at once and
  // then written by SaveProjectToFile.
  static const std::filesystem::path path = [] {
    std::string file = (std::filesystem::temp_directory_path() / "vek-bench-XXXXXX").string();
    const int fd = ::mkstemp(file.data());
    if (fd >= 0) {
      ::close(fd);
    }
    SaveProjectToFile(*VariedProject(100), file);
    return std::filesystem::path(file);
  }();
  // Removed when the program ends, so repetitions of the benchmark find it.
  static const struct TRemoveAtExit {
    ~TRemoveAtExit() { std::filesystem::remove(path); }
  } removeAtExit;
  return path;
}

}  // namespace vek::bench
