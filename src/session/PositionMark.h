#pragma once

#include <string>
#include <string_view>

#include "project/VekProject.h"

namespace vek {

// The position mark of a new component, from the last component's mark: "Position 3"
// gives "Position 4", "A" gives "A 1", "12" gives "13"; a proposal that is taken gets
// the stem, a blank and the first free counter. Without a last mark it is the default
// followed by " 1".
std::string ProposePositionMark(const TVekProject& project, const std::string* lastPosition,
                                const std::string& defaultPosition);

// The quantity a text stands for: a whole number of at least 1, blanks around it
// allowed; anything else (empty, "-", 0, negative, a fraction, too large) is 1.
int ReadQuantity(std::string_view text);

}  // namespace vek
