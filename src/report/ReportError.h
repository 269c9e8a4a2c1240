#pragma once

#include <stdexcept>
#include <string>

namespace vek {

// A template that cannot be loaded or a report that cannot be rendered; what() names the
// template and the element at fault.
class EReportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vek
