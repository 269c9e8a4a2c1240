#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "project/VekProject.h"

namespace vek::bench {

// A project of so many components with varied panels, each calculated and assigned, as
// an engineer's project after the calculate command. The components are calculated side
// by side.
std::unique_ptr<TVekProject> VariedProject(std::size_t count);

// The project of VariedProject(100), saved once into a temporary file that is removed
// when the program ends.
const std::filesystem::path& ProjectFile100();

}  // namespace vek::bench
