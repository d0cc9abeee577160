// Tasks posted from four threads into the scheduler and run by its frame step, against the same
// traffic through a bare locked queue drained in a loop (the baseline, measured in the same run).
#include <atomic>
#include <functional>
#include <utility>

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/main_thread.h"
#include "foundation/scheduler.h"
#include "posting_threads.h"

namespace {

constexpr int kThreads = 4;

void BM_PostTaskFromFourThreads(benchmark::State& state) {
  const int tasks_per_thread = static_cast<int>(state.range(0));
  engine::SetMainThread();
  engine::Engine::Instance().Reset();
  Halcyra::Scheduler::CreateSchedulerObject();
  std::atomic<int> done{0};

  bench_support::LockedQueue baseline;

  double scheduler_seconds = 0, baseline_seconds = 0;
  for (auto _ : state) {
    double seconds =
        bench_support::RunPostBatch(kThreads, tasks_per_thread, done, Halcyra::Scheduler::PostTask,
                                    [] { engine::Engine::Instance().Step(1.0 / 40); });
    state.SetIterationTime(seconds);
    scheduler_seconds += seconds;
    baseline_seconds += bench_support::RunPostBatch(
        kThreads, tasks_per_thread, done, [&](std::function<void()> task) { baseline.Post(std::move(task)); },
        [&] { baseline.Drain(); });
  }
  state.SetItemsProcessed(state.iterations() * kThreads * tasks_per_thread);
  state.counters["vs_locked_queue"] = scheduler_seconds / baseline_seconds;
  engine::Engine::Instance().Reset();
}

BENCHMARK(BM_PostTaskFromFourThreads)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
