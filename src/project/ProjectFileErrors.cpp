/*
 * Builds the texts of project file errors in the current language: each exception's what() is one
 * fixed message per kind, and the reason it carries for diagnostics is put together from "Reason…"
 * keys with their placeholders filled.
 */
#include "project/ProjectFileErrors.h"

#include <utility>

#include "language/Language.h"
#include "project/DisplayText.h"

namespace vek {

ELoadProjectError::ELoadProjectError(std::string reason)
    : std::runtime_error(Language().PrintL("ErrorLoadProjectData")), FReason(std::move(reason)) {}

std::string ReasonText(std::string_view key, const std::vector<std::string>& args) {
  return Language().PrintL(key, args);
}

std::string ComponentPlace(std::size_t number, std::optional<std::string_view> mark) {
  if (mark) {
    return ReasonText("ReasonComponentMark", {std::to_string(number), QuoteForReason(*mark)});
  }
  return ReasonText("ReasonComponent", {std::to_string(number)});
}

EAdminProjectError::EAdminProjectError()
    : std::runtime_error(Language().PrintL("ErrorLoadAdminProjectData")) {}

ESaveProjectError::ESaveProjectError(std::string reason)
    : std::runtime_error(Language().PrintL("ErrorSaveProjectData")), FReason(std::move(reason)) {}

}  // namespace vek
