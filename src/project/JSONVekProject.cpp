#include "project/JSONVekProject.h"

#include <atomic>
#include <exception>
#include <new>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/ParallelFor.h"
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

std::unique_ptr<TVekProject> TJSONVekProject::CreateVekProject(
    const TProgress& progress, std::chrono::milliseconds interval) const {
  auto project = std::make_unique<TVekProject>();
  project->SetCompany(FCompany);
  project->SetCompanyAddress(FCompanyAddress);
  project->SetCompanyReviser(FCompanyReviser);
  project->SetDate(FDate);

  // A later component with a mark already taken would be discarded: skip it before its
  // design case is rebuilt, so that it costs no recalculation.
  std::vector<std::size_t> kept;  // positions in FVekComponentList
  std::unordered_set<std::string_view> marks;
  for (std::size_t i = 0; i < FVekComponentList.size(); ++i) {
    if (marks.insert(FVekComponentList[i].FPosition).second) {
      kept.push_back(i);
    }
  }

  // The design cases are rebuilt, and the assigned ones recalculated, side by side; each
  // owns all it calculates with. The first failure in file order is the one reported, as
  // a serial run would: components after it need not be built at all.
  std::vector<std::unique_ptr<TVekComponent>> components(kept.size());
  std::atomic<std::size_t> firstFailure{kept.size()};
  const std::vector<std::exception_ptr> failures = RunInParallel(
      kept.size(),
      [&](std::size_t k) {
        if (k > firstFailure.load()) {
          return;
        }
        try {
          components[k] = CreateComponent(kept[k]);
        } catch (...) {
          for (std::size_t seen = firstFailure.load();
               k < seen && !firstFailure.compare_exchange_weak(seen, k);) {
          }
          throw;
        }
      },
      progress, interval);
  for (std::size_t k = 0; k < kept.size(); ++k) {
    if (failures[k]) {
      std::rethrow_exception(failures[k]);
    }
    project->AddVekComponent(components[k]);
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
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    // The recalculation failed, for example on a missing table key.
    throw ELoadProjectError(ComponentPlace(number, stored.FPosition) +
                            ": the recalculation failed: " + error.what());
  }
}

}  // namespace vek
