// vek-bench-project COUNT FILE: writes the benchmark's project of varied, calculated and
// assigned components with COUNT components, for measuring whole runs of vek-cli.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "BenchProjects.h"
#include "project/ProjectFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: vek-bench-project COUNT FILE\n";
    return 2;
  }
  try {
    const unsigned long count = std::stoul(argv[1]);
    vek::SaveProjectToFile(*vek::bench::VariedProject(count), argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "vek-bench-project: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
