#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "project/JSONVekComponent.h"
#include "project/VekProject.h"

namespace vek {

// A component whose stored mark an earlier component of the file already holds (compared
// without the blanks around it), so that it opened under a free mark of its own.
struct TRenamedPosition {
  std::size_t Index = 0;  // in the project and in the file, counted from 0
  std::string Stored;     // the mark as the file holds it
  std::string Mark;       // the mark it has now
};

// Transfer object of a whole project in the project file.
class TJSONVekProject {
 public:
  static constexpr std::string_view kTypeName = "JSONVekProject.TJSONVekProject";

  TJSONVekProject() = default;
  explicit TJSONVekProject(const TVekProject& project) { SetJSONData(project); }

  void SetJSONData(const TVekProject& project);
  // The project with every component in file order, uncalculated. Of components with the
  // same position mark (compared without blanks around it) the first keeps it and each
  // later one gets the first free "<mark> (2)", "<mark> (3)", …; renamed, when given,
  // receives those in file order. A failure names the first failing component in file
  // order.
  std::unique_ptr<TVekProject> CreateVekProject(
      std::vector<TRenamedPosition>* renamed = nullptr) const;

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
