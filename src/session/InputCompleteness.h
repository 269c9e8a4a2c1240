#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Vek.h"

namespace vek {

// Answers the names of the inputs a calculation of the case needs and lacks; empty when
// the case is complete.
using TInputCheck = std::function<std::vector<std::string>(TVek&)>;

// The session's completeness rule: the required reals of the design case's own check,
// the length of a special length and the wind loads of the chosen method. Every use of
// the rule in the session goes through this one call.
std::vector<std::string> MissingInputs(const TVek& vek);

}  // namespace vek
