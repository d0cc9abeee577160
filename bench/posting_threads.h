#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "bench_timing.h"

namespace bench_support {

// Starts `threads` threads that each post `tasksPerThread` counting tasks, drains until every task
// ran, and returns the elapsed seconds.
template <typename Post, typename Drain>
double RunPostBatch(int threads, int tasksPerThread, std::atomic<int>& done, Post&& post, Drain&& drain) {
  const int total = threads * tasksPerThread;
  done.store(0);
  return bench_timing::SecondsOf([&] {
    std::vector<std::thread> posting;
    for (int t = 0; t < threads; ++t) {
      posting.emplace_back([&] {
        for (int i = 0; i < tasksPerThread; ++i)
          post([&done] { done.fetch_add(1, std::memory_order_relaxed); });
      });
    }
    while (done.load(std::memory_order_relaxed) < total) drain();
    for (std::thread& thread : posting) thread.join();
  });
}

// The baseline of posted-task queues: a vector behind a mutex, swapped out and run.
class LockedQueue {
 public:
  void Post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(lock_);
    tasks_.push_back(std::move(task));
  }
  void Drain() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard<std::mutex> lock(lock_);
      batch.swap(tasks_);
    }
    for (auto& task : batch) task();
  }

 private:
  std::mutex lock_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace bench_support
