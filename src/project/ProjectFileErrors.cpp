#include "project/ProjectFileErrors.h"

#include <utility>

#include "language/Language.h"
#include "project/DisplayText.h"

namespace vek {

ELoadProjectError::ELoadProjectError(std::string reason)
    : std::runtime_error(Language().PrintL("ErrorLoadProjectData")), FReason(std::move(reason)) {}

std::string ComponentPlace(std::size_t number, std::optional<std::string_view> mark) {
  std::string place = "component " + std::to_string(number);
  if (mark) {
    place += " (" + QuoteForReason(*mark) + ")";
  }
  return place;
}

EAdminProjectError::EAdminProjectError()
    : std::runtime_error(Language().PrintL("ErrorLoadAdminProjectData")) {}

ESaveProjectError::ESaveProjectError(std::string reason)
    : std::runtime_error(Language().PrintL("ErrorSaveProjectData")), FReason(std::move(reason)) {}

}  // namespace vek
