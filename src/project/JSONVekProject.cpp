/*
 * Converts a whole project to and from its file form. Loading runs in two passes: the first
 * records which components keep their trimmed position mark, and the second creates the components
 * in file order and gives each later holder of a mark a new numbered one. Each rename is reported
 * through renamed when it is given. CreateComponent adds the component's number and stored mark to
 * any load failure, so a message names the first failing component.
 */
#include "project/JSONVekProject.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "project/ProjectFileErrors.h"

namespace vek {

void TJSONVekProject::SetJSONData(const TVekProject& project) {
  FCompany = project.GetCompany();
  FCompanyAddress = project.GetCompanyAddress();
  FCompanyReviser = project.GetCompanyReviser();
  FDate = project.GetDate();
  // Cleared first, so a repeated call does not append to the components of an earlier one.
  FVekComponentList.clear();
  for (const auto& component : project.GetVekComponentList()) {
    FVekComponentList.emplace_back(*component);
  }
  FProject = project.GetProject();
}

std::unique_ptr<TVekProject> TJSONVekProject::CreateVekProject(
    std::vector<TRenamedPosition>* renamed) const {
  auto project = std::make_unique<TVekProject>();
  project->SetCompany(FCompany);
  project->SetCompanyAddress(FCompanyAddress);
  project->SetCompanyReviser(FCompanyReviser);
  project->SetDate(FDate);
  // Files of the earlier program hold "B-02" beside "B-02 ": both are kept, and a later
  // component never takes a mark that the file gives to another one.
  std::unordered_set<std::string> taken;
  // All first holders are put in taken before any renaming, so a generated mark never takes one
  // that a later component holds in the file.
  std::vector<bool> keepsMark(FVekComponentList.size());
  for (std::size_t i = 0; i < FVekComponentList.size(); ++i) {
    keepsMark[i] = taken.insert(TrimmedPositionMark(FVekComponentList[i].FPosition)).second;
  }
  std::unordered_map<std::string, std::size_t> nextCounter;  // per mark, so that many stay fast
  for (std::size_t i = 0; i < FVekComponentList.size(); ++i) {
    std::unique_ptr<TVekComponent> component = CreateComponent(i);
    if (!keepsMark[i]) {
      const std::string stem = component->GetPosition();
      // Each mark has its own counter, starting at 2 and kept between its duplicates, so a third
      // "A" tries "A (3)" next and does not retry from "A (2)".
      std::size_t& counter = nextCounter.try_emplace(stem, 2).first->second;
      std::string mark;
      // For the stored marks "A", "A " and "A (2)", the first pass takes "A" and "A (2)"; the
      // second component then finds "A (2)" taken and gets "A (3)".
      do {
        mark = TrimmedPositionMark(stem + " (" + std::to_string(counter++) + ")");
      } while (!taken.insert(mark).second);
      component->SetPosition(mark);
      if (renamed != nullptr) {
        renamed->push_back({i, FVekComponentList[i].FPosition, mark});
      }
    }
    project->AddVekComponent(component);
  }
  project->SetProject(FProject);
  return project;
}

std::unique_ptr<TVekComponent> TJSONVekProject::CreateComponent(std::size_t index) const {
  const TJSONVekComponent& stored = FVekComponentList[index];
  // The number counts from 1, as messages show it.
  const std::size_t number = index + 1;
  try {
    return stored.CreateVekComponent();
  } catch (const ELoadProjectError& error) {
    throw ELoadProjectError(ComponentPlace(number, stored.FPosition) + ", " + error.Reason());
  }
}

}  // namespace vek
