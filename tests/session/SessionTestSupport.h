/*
 * Shared fixtures for the session tests: a temporary folder that is removed when its owner is
 * destroyed, and a test base class whose session starts on a new project with its own settings
 * store.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "language/Language.h"
#include "session/VekSession.h"

namespace vek::test {

// A fresh folder for one test, removed afterwards.
class TTempFolder {
 public:
  TTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vek-session-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer and creates the folder. That is why the pattern is
    // built in a writable string.
    FPath = ::mkdtemp(pattern.data());
  }
  ~TTempFolder() {
    // The error_code overload is used, so a failing removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
  }
  // Copying is deleted, so one object alone owns the folder and removes it.
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  std::filesystem::path operator/(std::string_view name) const { return FPath / name; }

 private:
  std::filesystem::path FPath;
};

// A session on a new project, with settings of its own.
class TSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { FSession.New(); }

  int Count() const {
    return static_cast<int>(FSession.GetProject()->GetVekComponentList().size());
  }
  const TVekComponent& Component(int index) const {
    return *FSession.GetProject()->GetVekComponentList()[static_cast<std::size_t>(index)];
  }
  static std::string DefaultName() { return Language().PrintL("DefaultNewComponentComponent"); }

  TTempFolder FFolder;
  TVEKSettingsStore FSettings;
  // FSettings is declared before FSession. Members are built in declaration order, so the store
  // exists before the session is built from it.
  TVekSession FSession{FSettings};
};

}  // namespace vek::test
