#include "core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vek {

std::size_t ParallelThreadCount(std::size_t count) {
  // hardware_concurrency may answer 0 when it cannot tell.
  const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
  return std::min(hardware, count);
}

std::vector<std::exception_ptr> RunInParallel(std::size_t count,
                                              const std::function<void(std::size_t)>& task,
                                              const TProgress& progress,
                                              std::chrono::milliseconds interval) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> cancelled{false};
  std::size_t done = 0;  // guarded by mutex
  std::mutex mutex;
  std::condition_variable finished;

  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      if (!cancelled) {
        try {
          task(i);
        } catch (...) {
          failures[i] = std::current_exception();
        }
      }
      const std::lock_guard lock(mutex);
      if (++done == count) {
        finished.notify_one();
      }
    }
  };

  std::vector<std::thread> threads;
  const std::size_t wanted = ParallelThreadCount(count);
  threads.reserve(wanted);
  for (std::size_t t = 0; t < wanted; ++t) {
    try {
      threads.emplace_back(work);
    } catch (...) {
      // Out of threads or of memory: the threads started so far take all tasks. Letting
      // the failure leave here would destroy running threads and end the program.
      break;
    }
  }
  if (threads.empty()) {
    work();  // no thread could be started: the calling thread does it all
  }

  // The threads are joined before anything leaves, a failing report included.
  bool reported = false;
  std::exception_ptr reportFailure;
  {
    std::unique_lock lock(mutex);
    while (!finished.wait_for(lock, interval, [&] { return done == count; })) {
      if (progress && !reportFailure && !cancelled) {
        const std::size_t doneSoFar = done;
        lock.unlock();
        try {
          const bool goOn = progress(doneSoFar, count);
          reported = true;
          cancelled = !goOn;
        } catch (...) {
          reportFailure = std::current_exception();
        }
        lock.lock();
      }
    }
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  if (reportFailure) {
    std::rethrow_exception(reportFailure);
  }
  if (reported && !cancelled && !progress(count, count)) {
    cancelled = true;
  }
  if (cancelled) {
    throw ECancelled();
  }
  return failures;
}

}  // namespace vek
