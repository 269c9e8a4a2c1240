/*
 * Keeps a project's components unique by position mark: lookups compare marks trimmed of
 * surrounding blanks, and adding refuses a component whose trimmed mark already exists.
 */
#include "project/VekProject.h"

namespace vek {

namespace {

std::string_view Trimmed(std::string_view position) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const auto first = position.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return {};
  }
  // A non-blank character exists here, so the last one is found too: "  B-02 " gives first 2 and
  // last 5, so 4 characters, "B-02".
  return position.substr(first, position.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string TrimmedPositionMark(std::string_view position) {
  return std::string(Trimmed(position));
}

int TVekProject::IndexOf(std::string_view position) const {
  const std::string_view mark = Trimmed(position);
  for (size_t i = 0; i < FVekComponentList.size(); ++i) {
    if (Trimmed(FVekComponentList[i]->GetPosition()) == mark) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool TVekProject::AddVekComponent(std::unique_ptr<TVekComponent>& component) {
  if (!component || IsPositionExisting(component->GetPosition())) {
    return false;
  }
  // The caller's pointer is emptied only here; a refused component stays with the caller.
  FVekComponentList.push_back(std::move(component));
  return true;
}

void TVekProject::RemoveVekComponent(int index) {
  if (index < 0 || static_cast<size_t>(index) >= FVekComponentList.size()) {
    return;
  }
  FVekComponentList.erase(FVekComponentList.begin() + index);
}

}  // namespace vek
