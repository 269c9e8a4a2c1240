#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "project/JSONVekProject.h"

#include "project/ProjectFileLimits.h"
#include "project/VekProject.h"

namespace vek {

// The bytes of the project file: the JSON text in Windows-1252, or in UTF-8 behind a
// byte-order mark when the code page lacks a character of it. A project that reading
// would refuse (beyond the limits of ProjectFileLimits.h, a component without design
// case, a text that is no UTF-8) throws ESaveProjectError.
std::string WriteProjectFileBytes(const TVekProject& project);

// The project of a project file's bytes, every component uncalculated with the stored
// text of its assigned variant (which components are calculated anew is the opener's
// decision); renamed, when given, receives the components that opened under a new mark
// because an earlier one held theirs. Any failure throws ELoadProjectError, but running
// out of memory std::bad_alloc.
std::unique_ptr<TVekProject> ReadProjectFileBytes(std::string_view bytes,
                                                  std::vector<TRenamedPosition>* renamed = nullptr);

// Reads a project file as ReadProjectFileBytes does; throws ELoadProjectError, or
// std::bad_alloc when memory runs out.
std::unique_ptr<TVekProject> LoadProjectFromFile(const std::filesystem::path& fileName,
                                                 std::vector<TRenamedPosition>* renamed = nullptr);

// Writes the project file through a hidden temporary file in the same folder that then
// replaces the old file, so that a failure leaves the old file as it was; a project that
// reading would refuse is refused before anything is written. Removes the temporary files
// that killed saves left in the folder first. Throws ESaveProjectError, or std::bad_alloc.
void SaveProjectToFile(const TVekProject& project, const std::filesystem::path& fileName);

// The index of the first component that only the admin mode may open (NeedsAdminMode),
// or -1.
int FirstAdminOnlyComponent(const TVekProject& project);
bool IsAdminOnlyProject(const TVekProject& project);

}  // namespace vek
