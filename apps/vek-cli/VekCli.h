#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vek {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFileError = 1;   // the project could not be read or written, or
                                           // another failure such as running out of memory
inline constexpr int kExitUsageError = 2;  // the command line is wrong
inline constexpr int kExitIncomplete = 3;  // a list was written, but positions without a
                                           // result are missing from it

// What vek-cli says when memory runs out.
inline constexpr const char* kOutOfMemory = "out of memory";

// Runs vek-cli with its arguments (without the program name); answers the exit code.
// Every failure ends in a message on err and kExitFileError, none in an exception.
int RunVekCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vek
