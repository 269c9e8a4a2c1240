#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vek {

// A fixed set of threads that run the renders, one per core: renders run side by side up to
// the cores, and the per-thread caches of fonts and glyphs exist only that many times, however
// many connections the server serves.
class TRenderPool {
 public:
  explicit TRenderPool(unsigned threads) {
    for (unsigned i = 0; i < (threads == 0 ? 1 : threads); ++i) {
      FThreads.emplace_back([this] { Work(); });
    }
  }
  ~TRenderPool() {
    {
      const std::lock_guard<std::mutex> lock(FMutex);
      FStopping = true;
    }
    FWake.notify_all();
    for (std::thread& thread : FThreads) {
      thread.join();
    }
  }
  TRenderPool(const TRenderPool&) = delete;
  TRenderPool& operator=(const TRenderPool&) = delete;

  // Runs job on one of the threads and waits for its result.
  template <typename TResult>
  TResult Run(std::function<TResult()> job) {
    // Shared, since the worker may still be leaving the task when the waiter has its result.
    auto task = std::make_shared<std::packaged_task<TResult()>>(std::move(job));
    std::future<TResult> result = task->get_future();
    {
      const std::lock_guard<std::mutex> lock(FMutex);
      FJobs.emplace_back([task] { (*task)(); });
    }
    FWake.notify_one();
    return result.get();
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock<std::mutex> lock(FMutex);
        FWake.wait(lock, [this] { return FStopping || !FJobs.empty(); });
        if (FJobs.empty()) {
          return;
        }
        job = std::move(FJobs.front());
        FJobs.pop_front();
      }
      job();
    }
  }

  std::mutex FMutex;
  std::condition_variable FWake;
  std::deque<std::function<void()>> FJobs;
  bool FStopping = false;
  std::vector<std::thread> FThreads;
};

}  // namespace vek
