#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ParallelFor.h"
#include "project/JSONVekComponent.h"
#include "project/VekProject.h"

namespace vek {

// Transfer object of a whole project in the project file.
class TJSONVekProject {
 public:
  static constexpr std::string_view kTypeName = "JSONVekProject.TJSONVekProject";

  TJSONVekProject() = default;
  explicit TJSONVekProject(const TVekProject& project) { SetJSONData(project); }

  void SetJSONData(const TVekProject& project);
  // The project with its components in file order; of components with the same
  // position mark only the first is kept. Recalculates assigned components, several at
  // a time; a failure names the first failing component in file order. Progress is
  // reported as RunInParallel does, and a progress that cancels throws ECancelled.
  std::unique_ptr<TVekProject> CreateVekProject(
      const TProgress& progress = {},
      std::chrono::milliseconds interval = std::chrono::milliseconds(1000)) const;

  std::string FCompany;
  std::string FCompanyAddress;
  std::string FCompanyReviser;
  double FDate = 0;
  std::vector<TJSONVekComponent> FVekComponentList;
  std::string FProject;

 private:
  // The component stored at this index; a failure says which component it is.
  std::unique_ptr<TVekComponent> CreateComponent(std::size_t index) const;
};

}  // namespace vek
