#include "project/JSONVekProject.h"

#include <string>
#include <unordered_set>

#include "project/ProjectFileErrors.h"

namespace vek {

void TJSONVekProject::SetJSONData(const TVekProject& project) {
  FCompany = project.GetCompany();
  FCompanyAddress = project.GetCompanyAddress();
  FCompanyReviser = project.GetCompanyReviser();
  FDate = project.GetDate();
  FVekComponentList.clear();
  for (const auto& component : project.GetVekComponentList()) {
    FVekComponentList.emplace_back(*component);
  }
  FProject = project.GetProject();
}

std::unique_ptr<TVekProject> TJSONVekProject::CreateVekProject() const {
  auto project = std::make_unique<TVekProject>();
  project->SetCompany(FCompany);
  project->SetCompanyAddress(FCompanyAddress);
  project->SetCompanyReviser(FCompanyReviser);
  project->SetDate(FDate);
  // A later component with a mark already taken is discarded before it is built.
  std::unordered_set<std::string> marks;
  for (std::size_t i = 0; i < FVekComponentList.size(); ++i) {
    if (marks.insert(TrimmedPositionMark(FVekComponentList[i].FPosition)).second) {
      std::unique_ptr<TVekComponent> component = CreateComponent(i);
      project->AddVekComponent(component);
    }
  }
  project->SetProject(FProject);
  return project;
}

std::unique_ptr<TVekComponent> TJSONVekProject::CreateComponent(std::size_t index) const {
  const TJSONVekComponent& stored = FVekComponentList[index];
  const std::size_t number = index + 1;
  try {
    return stored.CreateVekComponent();
  } catch (const ELoadProjectError& error) {
    throw ELoadProjectError(ComponentPlace(number, stored.FPosition) + ", " + error.Reason());
  }
}

}  // namespace vek
