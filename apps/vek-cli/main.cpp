// vek-cli: calculates ".vek" projects without the window; see --help.
#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "VekCli.h"

int main(int argc, char** argv) {
  // RunVekCli reports its own failures; this catches those of taking the arguments.
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return vek::RunVekCli(args, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    std::fputs("vek-cli: out of memory\n", stderr);
  } catch (...) {
    std::fputs("vek-cli: unknown failure\n", stderr);
  }
  return vek::kExitFileError;
}
