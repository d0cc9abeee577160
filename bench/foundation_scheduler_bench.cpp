// Tasks posted from four threads into the scheduler and run by its frame step, against the same
// traffic through a bare locked queue drained in a loop (the baseline, measured in the same run).
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/main_thread.h"
#include "foundation/scheduler.h"

namespace {

constexpr int kThreads = 4;

using Clock = std::chrono::steady_clock;

// Starts the posting threads, drains until every task ran, and returns the elapsed seconds.
template <typename Post, typename Drain>
double RunBatch(int tasks_per_thread, std::atomic<int>& done, Post&& post, Drain&& drain) {
  const int total = kThreads * tasks_per_thread;
  done.store(0);
  auto start = Clock::now();
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < tasks_per_thread; ++i)
        post([&done] { done.fetch_add(1, std::memory_order_relaxed); });
    });
  }
  while (done.load(std::memory_order_relaxed) < total) drain();
  for (std::thread& thread : threads) thread.join();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_PostTaskFromFourThreads(benchmark::State& state) {
  const int tasks_per_thread = static_cast<int>(state.range(0));
  engine::SetMainThread();
  engine::Engine::Instance().Reset();
  Halcyra::Scheduler::CreateSchedulerObject();
  std::atomic<int> done{0};

  std::mutex baseline_lock;
  std::vector<std::function<void()>> baseline_queue;
  auto baseline_post = [&](std::function<void()> task) {
    std::lock_guard<std::mutex> lock(baseline_lock);
    baseline_queue.push_back(std::move(task));
  };
  auto baseline_drain = [&] {
    std::vector<std::function<void()>> run;
    {
      std::lock_guard<std::mutex> lock(baseline_lock);
      run.swap(baseline_queue);
    }
    for (auto& task : run) task();
  };

  double scheduler_seconds = 0, baseline_seconds = 0;
  for (auto _ : state) {
    double seconds = RunBatch(tasks_per_thread, done, Halcyra::Scheduler::PostTask,
                              [] { engine::Engine::Instance().Step(1.0 / 40); });
    state.SetIterationTime(seconds);
    scheduler_seconds += seconds;
    baseline_seconds += RunBatch(tasks_per_thread, done, baseline_post, baseline_drain);
  }
  state.SetItemsProcessed(state.iterations() * kThreads * tasks_per_thread);
  state.counters["vs_locked_queue"] = scheduler_seconds / baseline_seconds;
  engine::Engine::Instance().Reset();
}

BENCHMARK(BM_PostTaskFromFourThreads)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
