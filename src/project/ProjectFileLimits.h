#pragma once

#include <cstddef>

namespace vek {

// What a project file may hold. Reading refuses more, and saving refuses to write a file
// that reading would refuse.

// Far beyond any real project (one component takes about 2.5 kB).
inline constexpr std::size_t kMaxProjectFileSize = 32u << 20;

// More components than any building has.
inline constexpr std::size_t kMaxStoredComponents = 10000;

}  // namespace vek
