#pragma once

#include <filesystem>

namespace vek::golden {

// Writes the golden projects, calculated and assigned, into the folder.
void WriteGoldenProjects(const std::filesystem::path& folder);

}  // namespace vek::golden
