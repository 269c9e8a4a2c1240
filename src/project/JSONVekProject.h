#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  // The project with its components in file order, uncalculated; of components with the
  // same position mark (compared without blanks around it) only the first is kept. A
  // failure names the first failing component in file order.
  std::unique_ptr<TVekProject> CreateVekProject() const;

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
