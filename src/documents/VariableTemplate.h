#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "documents/ReportTemplate.h"

namespace vek {

// A template that only keeps its variables: for building a document's rows and texts
// where nothing is rendered (the command-line tool, tests).
class TVariableTemplate : public TReportTemplate {
 public:
  void SetVariable(std::string_view name, std::string value) override {
    FVariables.insert_or_assign(std::string(name), std::move(value));
  }
  const std::string* Variable(std::string_view name) const override {
    const auto it = FVariables.find(name);
    return it == FVariables.end() ? nullptr : &it->second;
  }
  std::size_t Count() const { return FVariables.size(); }

 private:
  std::map<std::string, std::string, std::less<>> FVariables;
};

}  // namespace vek
