/*
 * Checks RunInParallel and ParallelThreadCount. RunInParallel must call the task once per index
 * and return one exception slot per index, null where the task returned normally.
 * ParallelThreadCount caps threads at both the core count and the task count. The optional
 * progress callback reports (done, count) on the calling thread, only once a run outlasts the
 * given duration. It cancels the run with ECancelled by returning false, and if it throws, that
 * exception surfaces only after every started task has ended.
 */
#include "core/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vek {
namespace {

using namespace std::chrono_literals;

TEST(RunInParallel, RunsEveryTaskOnceAndAnswersEachFailureAtItsTask) {
  // Zero covers the empty run and 100 gives more tasks than cores. With i % 3 == 1, indexes 1, 4,
  // 7, ... throw, so count 1 has no failure and count 2 has one, at index 1.
  for (const std::size_t count : {0u, 1u, 2u, 7u, 100u}) {
    // The counters are atomic because tasks run on several threads; a value above 1 would show a
    // task run twice.
    std::vector<std::atomic<int>> runs(count);
    const std::vector<std::exception_ptr> failures = RunInParallel(count, [&](std::size_t i) {
      ++runs[i];
      if (i % 3 == 1) {
        throw std::runtime_error("task " + std::to_string(i));
      }
    });
    // The result has one slot per task, even for zero tasks, so failures are matched by index and
    // not by the order in which tasks finished.
    ASSERT_EQ(failures.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(runs[i].load(), 1) << i << " of " << count;
      ASSERT_EQ(failures[i] != nullptr, i % 3 == 1) << i << " of " << count;
      if (failures[i]) {
        try {
          // Rethrowing shows the slot keeps the task's own exception, message included.
          std::rethrow_exception(failures[i]);
        } catch (const std::runtime_error& error) {
          EXPECT_EQ(error.what(), "task " + std::to_string(i));
        }
      }
    }
  }
}

TEST(RunInParallel, UsesTheCoresButNeverMoreThreadsThanTasks) {
  // hardware_concurrency may return 0, so max(1u, ...) keeps the expected core count at least one.
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // One task gets one thread, 1000 tasks are capped at the cores, and zero tasks start no thread.
  EXPECT_EQ(ParallelThreadCount(1), 1u);
  EXPECT_EQ(ParallelThreadCount(1000), cores);
  EXPECT_EQ(ParallelThreadCount(0), 0u);
}

TEST(RunInParallel, ReportsProgressOnTheCallingThreadOnlyWhileItRunsLong) {
  std::vector<std::pair<std::size_t, std::size_t>> reports;
  const std::thread::id caller = std::this_thread::get_id();
  bool elsewhere = false;
  const TProgress progress = [&](std::size_t done, std::size_t count) {
    // This stays false only if every report ran on the calling thread.
    elsewhere = elsewhere || std::this_thread::get_id() != caller;
    reports.emplace_back(done, count);
    return true;
  };
  // Four empty tasks finish long before 10s, so no report is expected.
  RunInParallel(
      4, [](std::size_t) {}, progress, 10s);
  EXPECT_TRUE(reports.empty()) << "a quick run reports nothing";

  // Each task sleeps 30ms against a 5ms duration, so the run outlasts it and reports repeatedly.
  RunInParallel(
      4, [](std::size_t) { std::this_thread::sleep_for(30ms); }, progress, 5ms);
  ASSERT_GE(reports.size(), 2u);
  EXPECT_FALSE(elsewhere);
  // done never decreases, and count is always the task count 4.
  for (std::size_t i = 0; i + 1 < reports.size(); ++i) {
    EXPECT_LE(reports[i].first, reports[i + 1].first);
    EXPECT_EQ(reports[i].second, 4u);
  }
  // A last report of (4, 4) follows the end of all tasks.
  EXPECT_EQ(reports.back(), std::make_pair(std::size_t{4}, std::size_t{4}));
}

TEST(RunInParallel, AFailingReportEndsTheRunOnlyAfterAllTasks) {
  std::atomic<int> finished = 0;
  EXPECT_THROW(
      RunInParallel(
          3,
          [&](std::size_t) {
            // A 20ms task against a 2ms duration makes the throwing report fire while tasks still
            // run.
            std::this_thread::sleep_for(20ms);
            ++finished;
          },
          [](std::size_t, std::size_t) -> bool { throw std::runtime_error("report"); }, 2ms),
      std::runtime_error);
  // All three finished, so the report's exception was held until the running tasks ended.
  EXPECT_EQ(finished.load(), 3);
}

TEST(RunInParallel, AReportThatCancelsStartsNoFurtherTaskAndEndsInCancelled) {
  std::atomic<int> started = 0;
  std::atomic<int> finished = 0;
  EXPECT_THROW(RunInParallel(
                   50,
                   [&](std::size_t) {
                     ++started;
                     std::this_thread::sleep_for(10ms);
                     ++finished;
                   },
                   [](std::size_t done, std::size_t) { return done == 0; }, 1ms),
               ECancelled);
  // Fewer than 50 starts shows that no task began after cancelling; equal counts show the started
  // ones ran to the end.
  EXPECT_LT(started.load(), 50);
  EXPECT_EQ(finished.load(), started.load()) << "the running tasks end before it returns";
}

}  // namespace
}  // namespace vek
