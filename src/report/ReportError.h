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

// The report's content cannot be laid out: a text too long to fit a page even when set
// at its smallest size and wrapped. A fault of the data, not of the template or the
// program; what() names the band and the texts.
class EReportOverflow : public EReportError {
 public:
  using EReportError::EReportError;
};

// Laying out took longer than the report's time budget.
class EReportTimeout : public EReportError {
 public:
  using EReportError::EReportError;
};

}  // namespace vek
