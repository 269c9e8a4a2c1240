#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "VekCli.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"

namespace vek::test {

// What one run of the command-line tool answered.
struct TCliRun {
  int Code;
  std::string Out;
  std::string Err;
};

inline TCliRun RunCliInProcess(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunVekCli(args, out, err);
  // The tool may switch the language; the other tests expect German.
  Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  return {code, out.str(), err.str()};
}

}  // namespace vek::test
