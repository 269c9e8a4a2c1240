/*
 * Holds one editing session: the open project, the selected component index, the file name and
 * whether anything needs saving. Commands answer with a TSessionResult, while std::bad_alloc is
 * rethrown rather than reported. Open loads a file and rejects admin-only projects when the
 * password setting is off. It then recalculates the cases that stored a variant and restores those
 * variants before ApplyProject installs the project. An input writer set through SetWriteInputs
 * brings pending edits into the selected case before that case is copied or saved.
 */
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
#include "project/DisplayText.h"
#include "project/JSONVek.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileErrors.h"
#include "session/PositionMark.h"

namespace vek {

namespace {

// ProjectFileName appends this unless the chosen name already ends with it.
constexpr const char* kProjectFileExtension = ".vek";

// Today without the time of day, in days since 30 December 1899 (the file's date origin).
double Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  // Only year, month and day feed the date, so the time of day drops out. The difference counts
  // whole days from the origin, so the day after the origin gives 1.
  const sys_days today = year{local.tm_year + 1900} /
                         month{static_cast<unsigned>(local.tm_mon + 1)} /
                         day{static_cast<unsigned>(local.tm_mday)};
  const sys_days origin = year{1899} / December / day{30};
  return static_cast<double>((today - origin).count());
}

TSessionResult Failure(TSessionError error, std::string messageKey = {}, std::string reason = {}) {
  return TSessionResult{error, std::move(messageKey), std::move(reason), {}};
}

TSessionResult AlreadyCalculated() {
  return Failure(TSessionError::AlreadyCalculated, "VekAlreadyCalculated");
}

// Stands for no chosen variant.
constexpr const char* kNotAssigned = "N/A";

}  // namespace

TVekSession::TVekSession(TVEKSettingsStore& settings) : FSettings(settings) {}

// Null without a project or with an index out of range, such as -1 for an empty project.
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

// Does nothing without a selected case or a writer; it runs before the selected case is copied or
// saved.
void TVekSession::WriteInputsOfSelected() {
  if (TVek* vek = SelectedVek(); vek != nullptr && FWriteInputs) {
    FWriteInputs(*vek);
  }
}

// The reviser is the USERNAME environment variable, or empty when it is unset. Add marks the
// session changed, so the flag is cleared after it and a fresh project needs no save.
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

// Selects the last component (-1 for an empty project) and loads the selected case, or a default
// case, into the settings.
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
  FOpenSkipped.clear();
  FOpenRenamed.clear();
}

TSessionResult TVekSession::Open(const std::filesystem::path& fileName, const TProgress& progress,
                                 std::chrono::milliseconds interval) {
  std::unique_ptr<TVekProject> project;
  std::vector<TRenamedPosition> renamed;
  try {
    // Load errors become LoadFailed with their text as Reason; memory exhaustion is rethrown.
    project = LoadProjectFromFile(fileName, &renamed);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const ELoadProjectError& error) {
    return Failure(TSessionError::LoadFailed, "ErrorLoadProjectData", error.Reason());
  } catch (const std::exception& error) {
    return Failure(TSessionError::LoadFailed, "ErrorLoadProjectData", error.what());
  }
  // Judged on the stored values, before anything is calculated.
  if (const int index = FirstAdminOnlyComponent(*project);
      index >= 0 && !FSettings.GetSetttings().IsPassword) {
    return Failure(TSessionError::AdminOnlyProject, "ErrorLoadAdminProjectData",
                   project->GetVekComponentList()[static_cast<std::size_t>(index)]->GetPosition());
  }
  const auto& components = project->GetVekComponentList();
  std::vector<std::string> stored(components.size());
  std::vector<int> assigned;
  // Every case has its stored variant replaced by N/A, and the stored keys are kept by index. Only
  // cases whose stored text is a variant key are recalculated.
  for (std::size_t i = 0; i < components.size(); ++i) {
    TVek& vek = *components[i]->GetVek();
    stored[i] = vek.GetAssignedVek();
    vek.SetAssignedVek(kNotAssigned);
    if (IsStoredVariantKey(stored[i])) {
      assigned.push_back(static_cast<int>(i));
    }
  }
  // No missingOf is passed, so the engine's completeness rule judges each stored case.
  TCalculateAllResult outcome = CalculateChecked(*project, assigned, progress, interval);
  // A cancelled open discards the loaded project; the session keeps its previous project, file
  // name and flags.
  if (outcome.Cancelled) {
    return Failure(TSessionError::Cancelled);
  }
  for (const int index : outcome.Calculated) {
    // The stored variant stays when the fresh table still holds it, passing or not, since
    // the engineer may have chosen it on purpose; files of earlier writers hold its key
    // with the decimal separator of their day.
    TVek& vek = *components[static_cast<std::size_t>(index)]->GetVek();
    const std::string key = VariantKeyOf(stored[static_cast<std::size_t>(index)]);
    const TVEKResultTable* results = vek.GetVEKModelResultDB();
    // CalculateDesignCase has already assigned the default variant. The stored one replaces it
    // only when the fresh table holds it and it differs.
    if (results != nullptr && results->Contains(key) && vek.GetAssignedVek() != key) {
      vek.SetAssignedVek(key);
      vek.SetState(TVEKSignal::ASSIGN);
    }
  }
  for (const TSkippedComponent& skipped : outcome.Skipped) {
    // A search without any variant leaves the case calculated; it opens uncalculated.
    TVek& vek = *components[static_cast<std::size_t>(skipped.Index)]->GetVek();
    // Every skipped case, whether it lacked inputs, had inputs out of range or failed in the
    // engine, is set back to editing with no chosen variant.
    vek.SetState(TVEKSignal::EDIT);
    vek.SetAssignedVek(kNotAssigned);
  }
  // ApplyProject clears both open lists, so they are filled only after it.
  ApplyProject(std::move(project), fileName);
  FOpenSkipped = std::move(outcome.Skipped);
  FOpenRenamed = std::move(renamed);
  // The file still holds the old marks until it is saved.
  FIsChangeForSave = !FOpenRenamed.empty();
  return {};
}

TSessionResult TVekSession::WriteFile(const std::filesystem::path& fileName) {
  if (FProject == nullptr) {
    return Failure(TSessionError::NoSelection);
  }
  // Pending edits of the selected case are written in first, so the file holds them.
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
  // Reached only on success; a failed write leaves the flag as it was.
  FIsChangeForSave = false;
  return {};
}

TSessionResult TVekSession::Save() {
  if (FFileName.empty()) {
    // A project begun with New has no file name until it is saved as one.
    return Failure(TSessionError::NoFileName);
  }
  return WriteFile(FFileName);
}

TSessionResult TVekSession::SaveAs(const std::filesystem::path& fileName) {
  TSessionResult result = WriteFile(fileName);
  if (result.IsOk()) {
    // Adopted only on success, so after a failed save-as, Save still writes to the previous file.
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
    // The new case copies the selected one after its pending edits are written, so the copy
    // carries what was last entered.
    WriteInputsOfSelected();
    vek = std::make_unique<TVek>(*selected);
  } else {
    vek = std::make_unique<TVek>();
  }
  auto component = std::make_unique<TVekComponent>(
      std::move(vek), position, Language().PrintL("DefaultNewComponentComponent"), 1);
  // The proposal is free, so the project always takes the component.
  if (FProject->AddVekComponent(component)) {
    // components refers to the project's list, so its size already counts the new component, which
    // becomes selected.
    FSelectedIndex = static_cast<int>(components.size()) - 1;
    FIsChangeForSave = true;
  }
  return {};
}

TSessionResult TVekSession::Delete() {
  const int count =
      FProject != nullptr ? static_cast<int>(FProject->GetVekComponentList().size()) : 0;
  // Delete never empties a project: with fewer than two components it refuses before it looks at
  // the selection.
  if (count < 2) {
    return Failure(TSessionError::LastComponent, "ErrorLastProjectComponent");
  }
  if (SelectedComponent() == nullptr) {
    return Failure(TSessionError::NoSelection);
  }
  FProject->RemoveVekComponent(FSelectedIndex);
  // The new last component is selected whichever one was removed; deleting from five components
  // selects index 3.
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

TSessionResult TVekSession::CommitComponentEdits(const std::string& typedPosition,
                                                 const std::string& name,
                                                 std::string_view quantityText) {
  TVekComponent* component = SelectedComponent();
  if (component == nullptr) {
    return Failure(TSessionError::NoSelection);
  }
  // "B-02 " is "B-02": a blank typed around the mark would give two rows of one mark.
  const std::string position = TrimmedPositionMark(typedPosition);
  // Keeping its own mark is no duplicate; only a mark held by another component is refused, with
  // the mark as Reason.
  if (position != component->GetPosition() && FProject->IsPositionExisting(position)) {
    return Failure(TSessionError::DuplicatePosition, "ErrorProjectPositionAlreadyExist", position);
  }
  // Unreadable quantity text becomes 1 instead of being refused.
  const int quantity = ReadQuantity(quantityText);
  // Only a real difference raises the flag; the three setters run either way.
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
  // The checks run in order: uncalculated state, completeness, ranges, and only then the engine.
  // Each result names the first step that failed.
  if (vek->GetState() != TVEKState::DEFAULT) {
    return AlreadyCalculated();
  }
  std::vector<std::string> missing = check(*vek);
  if (!missing.empty()) {
    TSessionResult result = Failure(TSessionError::InputsMissing, "FormValuesNotSet");
    result.Missing = std::move(missing);
    return result;
  }
  if (const std::vector<TVekInputOutOfRange> outside = InputsOutOfRange(*vek); !outside.empty()) {
    // Out-of-range inputs are named in Missing without a message key, each as OutOfRangeName
    // renders it.
    TSessionResult result = Failure(TSessionError::InputsOutOfRange);
    for (const TVekInputOutOfRange& input : outside) {
      result.Missing.push_back(OutOfRangeName(input));
    }
    return result;
  }
  TSessionResult result = CalculateDesignCase(*vek);
  // A failed search, NoVariant included, leaves the change flag as it was.
  if (result.IsOk()) {
    FIsChangeForSave = true;
  }
  return result;
}

std::vector<TSessionResult> TVekSession::CalculateComponents(const std::vector<int>& indices,
                                                             const TProgress& progress,
                                                             std::chrono::milliseconds interval) {
  // Results line up with indices. A rejected entry keeps a null case, so CalculateDesignCases
  // leaves it alone and the answer given here stands.
  std::vector<TSessionResult> results(indices.size());
  std::vector<TVek*> cases(indices.size());
  std::unordered_set<const TVek*> taken;
  const int count =
      FProject != nullptr ? static_cast<int>(FProject->GetVekComponentList().size()) : 0;
  for (std::size_t k = 0; k < indices.size(); ++k) {
    // Example: in a project of five, indices 2, 2, 9 calculate the first entry, answer
    // AlreadyCalculated for the second and NoSuchComponent for 9.
    const int index = indices[k];
    TVek* vek =
        index >= 0 && index < count ? FProject->GetVekComponentList()[index]->GetVek() : nullptr;
    if (index < 0 || index >= count) {
      results[k] = Failure(TSessionError::NoSuchComponent);
    } else if (vek == nullptr) {
      results[k] = Failure(TSessionError::NoSelection);
    } else if (vek->GetState() != TVEKState::DEFAULT || !taken.insert(vek).second) {
      // a repeated index is calculated once and answers as calculated
      results[k] = AlreadyCalculated();
    } else {
      cases[k] = vek;
    }
  }
  const std::vector<TSessionResult> calculated = CalculateDesignCases(cases, progress, interval);
  for (std::size_t k = 0; k < indices.size(); ++k) {
    if (cases[k] != nullptr) {
      results[k] = calculated[k];
      // The finished ones keep their results and must reach the file.
      if (results[k].IsOk()) {
        FIsChangeForSave = true;
      }
    }
  }
  return results;
}

TSessionResult TVekSession::Assign(const std::string& key) {
  TVek* vek = SelectedVek();
  if (vek == nullptr) {
    return Failure(TSessionError::NoSelection);
  }
  // Only a case in the assigned state can switch variants.
  if (vek->GetState() != TVEKState::ASSIGNED) {
    return Failure(TSessionError::NotAssigned);
  }
  // An empty key or the current key answers success without touching the case or the change flag.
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

std::string OpenRenamedText(const std::vector<TRenamedPosition>& renamed,
                            std::string_view lineBreak) {
  if (renamed.empty()) {
    return {};
  }
  std::string text = Language().PrintL("OpenRenamed");
  // Each renamed mark adds a line made of the line break, "- ", and then the stored and new marks,
  // quoted.
  for (const TRenamedPosition& position : renamed) {
    text += std::string(lineBreak) + "- " +
            Language().PrintL("OpenRenamedPosition",
                              {QuoteForReason(position.Stored), QuoteForReason(position.Mark)});
  }
  return text;
}

std::filesystem::path ProjectFileName(const std::string& chosenName) {
  // Example: "plant" gives "plant.vek", and "plant.vek" stays as it is. "plant.VEK" gives
  // "plant.VEK.vek", since the comparison is case-sensitive.
  if (chosenName.ends_with(kProjectFileExtension)) {
    return chosenName;
  }
  return chosenName + kProjectFileExtension;
}

}  // namespace vek
