// test-labels: threads
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/scheduler.h"
#include "foundation_fixture.h"

namespace {

using Halcyra::Scheduler;

class SchedulerThreadsTest : public foundation_testing::FoundationTest {};

TEST_F(SchedulerThreadsTest, TasksFromManyThreadsRunOnTheMainThreadInEachThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kTasksEach = 500;
  const std::thread::id main_thread = std::this_thread::get_id();
  std::vector<std::vector<int>> ran(kThreads);  // touched only on the main thread
  bool all_on_main = true;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < kTasksEach; ++i) {
        Scheduler::PostTask([&, t, i] {
          all_on_main = all_on_main && std::this_thread::get_id() == main_thread;
          ran[t].push_back(i);
        });
      }
    });
  }
  // Frames run while the workers post.
  for (int frame = 0; frame < 50; ++frame) Step();
  for (std::thread& worker : workers) worker.join();
  Step();
  EXPECT_TRUE(all_on_main);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(ran[t].size(), static_cast<size_t>(kTasksEach));
    for (int i = 0; i < kTasksEach; ++i) ASSERT_EQ(ran[t][i], i);
  }
}

TEST_F(SchedulerThreadsTest, ATaskPostedWhileThePostedTasksRunWaitsForTheNextStep) {
  std::mutex mutex;
  std::condition_variable changed;
  bool go = false, posted = false;
  int late_runs = 0;
  std::thread worker([&] {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return go; });
    lock.unlock();
    Scheduler::PostTask([&] { ++late_runs; });
    lock.lock();
    posted = true;
    changed.notify_all();
  });
  Scheduler::PostTask([&] {
    std::unique_lock<std::mutex> lock(mutex);
    go = true;
    changed.notify_all();
    // The worker's PostTask returns while this phase is still running: the list is not locked now.
    changed.wait(lock, [&] { return posted; });
  });
  Step();
  worker.join();
  EXPECT_EQ(late_runs, 0);
  Step();
  EXPECT_EQ(late_runs, 1);
}

}  // namespace
