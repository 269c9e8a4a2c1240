#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Vek.h"

namespace vek {

// Answers the names of the inputs a calculation of the case needs and lacks; empty when
// the case is complete.
using TInputCheck = std::function<std::vector<std::string>(TVek&)>;

// The names of the inputs the engine's completeness rule finds missing, in the order of
// the input table. Every use of the rule in the session goes through this one call.
std::vector<std::string> MissingInputNames(const TVek& vek);

}  // namespace vek
