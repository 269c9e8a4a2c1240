#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

// A project file that could not be read. what() is the user's message in the current
// language ("ErrorLoadProjectData"); Reason() says what was wrong, for diagnostics.
class ELoadProjectError : public std::runtime_error {
 public:
  explicit ELoadProjectError(std::string reason);
  const std::string& Reason() const { return FReason; }

 private:
  std::string FReason;
};

// A piece of a reason in the current language: the text of a "Reason…" key with its
// placeholders filled, so that the window and vek-cli give the reason in their language.
std::string ReasonText(std::string_view key, const std::vector<std::string>& args = {});

// A component of a project file as a reason names it: `component 3 ("Pos 3-1")`, counted
// from 1 in file order, with its position mark when that is known.
std::string ComponentPlace(std::size_t number, std::optional<std::string_view> mark);

// A project that only an administrator may open ("ErrorLoadAdminProjectData").
class EAdminProjectError : public std::runtime_error {
 public:
  EAdminProjectError();
};

// A project file that could not be written ("ErrorSaveProjectData"); the previous file
// is left as it was.
class ESaveProjectError : public std::runtime_error {
 public:
  explicit ESaveProjectError(std::string reason);
  const std::string& Reason() const { return FReason; }

 private:
  std::string FReason;
};

}  // namespace vek
