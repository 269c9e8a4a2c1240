#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/ParallelFor.h"
#include "project/ProjectFileLimits.h"
#include "project/VekProject.h"

namespace vek {

// The bytes of the project file: the JSON text in Windows-1252, or in UTF-8 behind a
// byte-order mark when the code page lacks a character of it. A project that reading
// would refuse (beyond the limits of ProjectFileLimits.h, a component without design
// case, a text that is no UTF-8) throws ESaveProjectError.
std::string WriteProjectFileBytes(const TVekProject& project);

// The project of a project file's bytes, with every assigned component recalculated.
// Any failure throws ELoadProjectError, but running out of memory std::bad_alloc. The
// recalculation reports its progress as RunInParallel does; a progress that cancels it
// throws ECancelled.
std::unique_ptr<TVekProject> ReadProjectFileBytes(
    std::string_view bytes, const TProgress& progress = {},
    std::chrono::milliseconds interval = std::chrono::milliseconds(1000));

// Reads a project file; throws ELoadProjectError, ECancelled (from progress, as above),
// or std::bad_alloc when memory runs out.
std::unique_ptr<TVekProject> LoadProjectFromFile(
    const std::filesystem::path& fileName, const TProgress& progress = {},
    std::chrono::milliseconds interval = std::chrono::milliseconds(1000));

// Writes the project file through a hidden temporary file in the same folder that then
// replaces the old file, so that a failure leaves the old file as it was; a project that
// reading would refuse is refused before anything is written. Removes the temporary files
// that killed saves left in the folder first. Throws ESaveProjectError, or std::bad_alloc.
void SaveProjectToFile(const TVekProject& project, const std::filesystem::path& fileName);

// True when a component has the special anchor (size 9) or a length above 950 mm; only
// an administrator opens such a project.
bool IsAdminOnlyProject(const TVekProject& project);

}  // namespace vek
