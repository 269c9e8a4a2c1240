#include "session/VekSession.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <new>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/VekInputTable.h"
#include "language/Language.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileErrors.h"
#include "session/PositionMark.h"

namespace vek {

namespace {

constexpr const char* kProjectFileExtension = ".vek";

// Today without the time of day, in days since 30 December 1899 (the file's date origin).
double Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  const sys_days today = year{local.tm_year + 1900} /
                         month{static_cast<unsigned>(local.tm_mon + 1)} /
                         day{static_cast<unsigned>(local.tm_mday)};
  const sys_days origin = year{1899} / December / day{30};
  return static_cast<double>((today - origin).count());
}

TSessionResult Failure(TSessionError error, std::string messageKey = {}, std::string reason = {}) {
  return TSessionResult{error, std::move(messageKey), std::move(reason), {}};
}

// The search on a case whose inputs are checked, and its default variant assigned. Touches
// nothing but the case, so that several cases can be calculated at once.
TSessionResult CalculateDesignCase(TVek& vek) {
  try {
    vek.CalculateDB();
    if (TVek::IsVekModelResultDBEmpty(vek.GetVEKModelResultDB())) {
      return Failure(TSessionError::NoVariant, "UnknowErrorInCalculation", "CalcError: 1");
    }
    vek.SetState(TVEKSignal::ASSIGN);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    // The engine stops at its first error; its text is all there is to say.
    return Failure(TSessionError::CalculationFailed, {}, error.what());
  }
  return {};
}

}  // namespace

TVekSession::TVekSession(TVEKSettingsStore& settings) : FSettings(settings) {}

TVekComponent* TVekSession::SelectedComponent() const {
  if (FProject == nullptr || FSelectedIndex < 0 ||
      FSelectedIndex >= static_cast<int>(FProject->GetVekComponentList().size())) {
    return nullptr;
  }
  return FProject->GetVekComponentList()[static_cast<std::size_t>(FSelectedIndex)].get();
}

TVek* TVekSession::SelectedVek() const {
  const TVekComponent* component = SelectedComponent();
  return component != nullptr ? component->GetVek() : nullptr;
}

void TVekSession::SetWriteInputs(std::function<void(TVek&)> writeInputs) {
  FWriteInputs = std::move(writeInputs);
}

void TVekSession::WriteInputsOfSelected() {
  if (TVek* vek = SelectedVek(); vek != nullptr && FWriteInputs) {
    FWriteInputs(*vek);
  }
}

void TVekSession::New() {
  auto project = std::make_unique<TVekProject>();
  project->SetDate(Today());
  project->SetProject(Language().PrintL("DefaultNewProject"));
  const char* user = std::getenv("USERNAME");
  project->SetCompanyReviser(user != nullptr ? user : "");
  ApplyProject(std::move(project));
  Add();
  FIsChangeForSave = false;
}

void TVekSession::ApplyProject(std::unique_ptr<TVekProject> project,
                               std::filesystem::path fileName) {
  FProject = std::move(project);
  FSelectedIndex = static_cast<int>(FProject->GetVekComponentList().size()) - 1;
  if (const TVek* vek = SelectedVek()) {
    ApplyProjectToSettings(FSettings, *vek);
  } else {
    ApplyProjectToSettings(FSettings, TVek());
  }
  FFileName = std::move(fileName);
  FIsChangeForSave = false;
}

TSessionResult TVekSession::Open(const std::filesystem::path& fileName, const TProgress& progress,
                                 std::chrono::milliseconds interval) {
  std::unique_ptr<TVekProject> project;
  try {
    project = LoadProjectFromFile(fileName, progress, interval);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const ECancelled&) {
    return Failure(TSessionError::Cancelled);
  } catch (const ELoadProjectError& error) {
    return Failure(TSessionError::LoadFailed, "ErrorLoadProjectData", error.Reason());
  } catch (const std::exception& error) {
    return Failure(TSessionError::LoadFailed, "ErrorLoadProjectData", error.what());
  }
  if (!FSettings.GetSetttings().IsPassword && IsAdminOnlyProject(*project)) {
    return Failure(TSessionError::AdminOnlyProject, "ErrorLoadAdminProjectData");
  }
  ApplyProject(std::move(project), fileName);
  return {};
}

TSessionResult TVekSession::WriteFile(const std::filesystem::path& fileName) {
  if (FProject == nullptr) {
    return Failure(TSessionError::NoSelection);
  }
  WriteInputsOfSelected();
  try {
    SaveProjectToFile(*FProject, fileName);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const ESaveProjectError& error) {
    return Failure(TSessionError::SaveFailed, "ErrorSaveProjectData", error.Reason());
  } catch (const std::exception& error) {
    return Failure(TSessionError::SaveFailed, "ErrorSaveProjectData", error.what());
  }
  FIsChangeForSave = false;
  return {};
}

TSessionResult TVekSession::Save() {
  if (FFileName.empty()) {
    return Failure(TSessionError::NoFileName);
  }
  return WriteFile(FFileName);
}

TSessionResult TVekSession::SaveAs(const std::filesystem::path& fileName) {
  TSessionResult result = WriteFile(fileName);
  if (result.IsOk()) {
    FFileName = fileName;
  }
  return result;
}

TSessionResult TVekSession::Add() {
  if (FProject == nullptr) {
    return Failure(TSessionError::NoSelection);
  }
  const auto& components = FProject->GetVekComponentList();
  const std::string lastPosition =
      components.empty() ? std::string() : components.back()->GetPosition();
  const std::string position =
      ProposePositionMark(*FProject, components.empty() ? nullptr : &lastPosition,
                          Language().PrintL("DefaultNewComponentPosition"));
  std::unique_ptr<TVek> vek;
  if (const TVek* selected = SelectedVek()) {
    WriteInputsOfSelected();
    vek = std::make_unique<TVek>(*selected);
  } else {
    vek = std::make_unique<TVek>();
  }
  auto component = std::make_unique<TVekComponent>(
      std::move(vek), position, Language().PrintL("DefaultNewComponentComponent"), 1);
  // The proposal is free, so the project always takes the component.
  if (FProject->AddVekComponent(component)) {
    FSelectedIndex = static_cast<int>(components.size()) - 1;
    FIsChangeForSave = true;
  }
  return {};
}

TSessionResult TVekSession::Delete() {
  const int count =
      FProject != nullptr ? static_cast<int>(FProject->GetVekComponentList().size()) : 0;
  if (count < 2) {
    return Failure(TSessionError::LastComponent, "ErrorLastProjectComponent");
  }
  if (SelectedComponent() == nullptr) {
    return Failure(TSessionError::NoSelection);
  }
  FProject->RemoveVekComponent(FSelectedIndex);
  FSelectedIndex = count - 2;
  FIsChangeForSave = true;
  return {};
}

TSessionResult TVekSession::Select(int index) {
  if (FProject == nullptr || index < 0 ||
      index >= static_cast<int>(FProject->GetVekComponentList().size())) {
    return Failure(TSessionError::NoSuchComponent);
  }
  FSelectedIndex = index;
  return {};
}

TSessionResult TVekSession::CommitComponentEdits(const std::string& position,
                                                 const std::string& name,
                                                 std::string_view quantityText) {
  TVekComponent* component = SelectedComponent();
  if (component == nullptr) {
    return Failure(TSessionError::NoSelection);
  }
  if (position != component->GetPosition() && FProject->IsPositionExisting(position)) {
    return Failure(TSessionError::DuplicatePosition, "ErrorProjectPositionAlreadyExist", position);
  }
  const int quantity = ReadQuantity(quantityText);
  if (position != component->GetPosition() || name != component->GetComponent() ||
      quantity != component->GetQuantity()) {
    FIsChangeForSave = true;
  }
  component->SetPosition(position);
  component->SetComponent(name);
  component->SetQuantity(quantity);
  return {};
}

TSessionResult TVekSession::Calculate() {
  return Calculate([](TVek& vek) { return MissingInputNames(vek); });
}

TSessionResult TVekSession::Calculate(const TInputCheck& check) {
  TVek* vek = SelectedVek();
  if (vek == nullptr) {
    return Failure(TSessionError::NoSelection);
  }
  if (vek->GetState() != TVEKState::DEFAULT) {
    return Failure(TSessionError::AlreadyCalculated, {}, "Vek is already calculated");
  }
  std::vector<std::string> missing = check(*vek);
  if (!missing.empty()) {
    TSessionResult result = Failure(TSessionError::InputsMissing, "FormValuesNotSet");
    result.Missing = std::move(missing);
    return result;
  }
  if (const std::vector<TVekInputOutOfRange> outside = InputsOutOfRange(*vek); !outside.empty()) {
    TSessionResult result = Failure(TSessionError::InputsOutOfRange);
    for (const TVekInputOutOfRange& input : outside) {
      result.Missing.push_back(OutOfRangeName(input));
    }
    return result;
  }
  TSessionResult result = CalculateDesignCase(*vek);
  if (result.IsOk()) {
    FIsChangeForSave = true;
  }
  return result;
}

std::vector<TSessionResult> TVekSession::CalculateComponents(const std::vector<int>& indices,
                                                             const TProgress& progress,
                                                             std::chrono::milliseconds interval) {
  std::vector<TSessionResult> results(indices.size());
  std::vector<TVek*> cases(indices.size());
  std::unordered_set<const TVek*> taken;
  const int count =
      FProject != nullptr ? static_cast<int>(FProject->GetVekComponentList().size()) : 0;
  for (std::size_t k = 0; k < indices.size(); ++k) {
    const int index = indices[k];
    TVek* vek =
        index >= 0 && index < count ? FProject->GetVekComponentList()[index]->GetVek() : nullptr;
    if (index < 0 || index >= count) {
      results[k] = Failure(TSessionError::NoSuchComponent);
    } else if (vek == nullptr) {
      results[k] = Failure(TSessionError::NoSelection);
    } else if (vek->GetState() != TVEKState::DEFAULT) {
      results[k] = Failure(TSessionError::AlreadyCalculated, {}, "Vek is already calculated");
    } else if (taken.insert(vek).second) {
      cases[k] = vek;  // a repeated index is calculated once and answers as calculated
    } else {
      results[k] = Failure(TSessionError::AlreadyCalculated, {}, "Vek is already calculated");
    }
  }
  // Which tasks began: a cancelled run leaves the others untouched, while the finished
  // ones keep their results and must reach the file.
  std::vector<char> began(indices.size(), 0);
  std::vector<std::exception_ptr> failures;
  try {
    failures = RunInParallel(
        indices.size(),
        [&](std::size_t k) {
          began[k] = 1;
          if (cases[k] != nullptr) {
            results[k] = CalculateDesignCase(*cases[k]);
          }
        },
        progress, interval);
  } catch (const ECancelled&) {
    for (std::size_t k = 0; k < indices.size(); ++k) {
      if (cases[k] != nullptr && began[k] == 0) {
        results[k] = Failure(TSessionError::Cancelled);
      }
    }
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) {
      std::rethrow_exception(failure);  // only running out of memory gets here
    }
  }
  for (std::size_t k = 0; k < indices.size(); ++k) {
    if (cases[k] != nullptr && began[k] != 0 && results[k].IsOk()) {
      FIsChangeForSave = true;
    }
  }
  return results;
}

TSessionResult TVekSession::Assign(const std::string& key) {
  TVek* vek = SelectedVek();
  if (vek == nullptr) {
    return Failure(TSessionError::NoSelection);
  }
  if (vek->GetState() != TVEKState::ASSIGNED) {
    return Failure(TSessionError::NotAssigned);
  }
  if (key.empty() || key == vek->GetAssignedVek()) {
    return {};
  }
  // Checked first: the case would otherwise keep the unknown key beside its old result.
  const TVEKResultTable* table = vek->GetVEKModelResultDB();
  if (table == nullptr || !table->Contains(key)) {
    return Failure(TSessionError::UnknownVariant, {}, key);
  }
  vek->SetAssignedVek(key);
  vek->SetState(TVEKSignal::ASSIGN);
  FIsChangeForSave = true;
  return {};
}

std::filesystem::path ProjectFileName(const std::string& chosenName) {
  if (chosenName.ends_with(kProjectFileExtension)) {
    return chosenName;
  }
  return chosenName + kProjectFileExtension;
}

}  // namespace vek
