#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

namespace vek {

// Called on the calling thread with the number of tasks finished so far; answers false
// to cancel.
using TProgress = std::function<bool(std::size_t done, std::size_t count)>;

// Thrown by RunInParallel when its progress cancelled the run.
class ECancelled : public std::runtime_error {
 public:
  ECancelled() : std::runtime_error("cancelled") {}
};

// Runs task(0) to task(count - 1) on a small pool of threads, one per hardware thread
// and never more than there are tasks, and waits for all of them. Tasks must not share
// anything mutable. Answers per task the exception it ended with, or null, so that the
// caller can report the failures in the order a serial run would have met them.
//
// While the tasks run longer than the interval, progress is called on the calling
// thread once per interval and, if it was called at all, once more when all are done.
// When it answers false, no further task begins; once the running ones have ended,
// RunInParallel throws ECancelled.
std::vector<std::exception_ptr> RunInParallel(
    std::size_t count, const std::function<void(std::size_t)>& task, const TProgress& progress = {},
    std::chrono::milliseconds interval = std::chrono::milliseconds(1000));

// The number of threads RunInParallel uses for so many tasks.
std::size_t ParallelThreadCount(std::size_t count);

}  // namespace vek
