// Frame cost of the scheduler's frame event with 10,000 live timers, against a bare loop of 10,000
// callables doing the same countdown (the baseline, measured in the same run).
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/main_thread.h"
#include "foundation/repeated_timer.h"
#include "foundation/scheduler.h"
#include "foundation/timer.h"

namespace {

constexpr int kTimers = 10000;
constexpr double kFrame = 1.0 / 40;

using Clock = std::chrono::steady_clock;

void PrepareEngine() {
  engine::SetMainThread();
  engine::Engine::Instance().Reset();
  Halcyra::Scheduler::CreateSchedulerObject();
}

double BaselineFrame(std::vector<std::function<void()>>& countdowns) {
  auto start = Clock::now();
  for (auto& countdown : countdowns) countdown();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<std::function<void()>> BaselineCountdowns(std::vector<float>& remaining) {
  std::vector<std::function<void()>> countdowns;
  for (float& left : remaining) {
    countdowns.emplace_back([&left] {
      left -= static_cast<float>(kFrame);
      if (left <= 0) left = 1e9f;
    });
  }
  return countdowns;
}

// Times engine frames, each followed by a baseline frame of bare countdowns, and reports the ratio.
void MeasureFramesAgainstBaseline(benchmark::State& state, std::vector<std::function<void()>>& countdowns) {
  double timer_seconds = 0, baseline_seconds = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    engine::Engine::Instance().Step(kFrame);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    timer_seconds += seconds;
    baseline_seconds += BaselineFrame(countdowns);
  }
  state.counters["vs_bare_loop"] = timer_seconds / baseline_seconds;
}

// 10,000 counting repeated timers, none firing: the per-frame stepping cost.
void BM_FrameWithLiveTimers(benchmark::State& state) {
  PrepareEngine();
  std::vector<std::shared_ptr<Halcyra::RepeatedTimer>> timers;
  for (int i = 0; i < kTimers; ++i) timers.push_back(Halcyra::RepeatedTimer::Repeat(1e9f, [] {}));
  std::vector<float> remaining(kTimers, 1e9f);
  std::vector<std::function<void()>> countdowns = BaselineCountdowns(remaining);
  MeasureFramesAgainstBaseline(state, countdowns);
  for (auto& timer : timers) timer->Dispose();
  engine::Engine::Instance().Reset();
}

// 10,000 one-shot timers firing every frame, each making its successor: pool reuse and unsubscribing.
void BM_FrameWithFiringTimers(benchmark::State& state) {
  PrepareEngine();
  std::function<void()> rearm = [&rearm] { Halcyra::Timer::Delay(0, rearm); };
  for (int i = 0; i < kTimers; ++i) Halcyra::Timer::Delay(0, rearm);
  std::vector<float> remaining(kTimers, 0);
  std::vector<std::function<void()>> countdowns = BaselineCountdowns(remaining);
  MeasureFramesAgainstBaseline(state, countdowns);
  rearm = [] {};
  engine::Engine::Instance().Step(kFrame);
  engine::Engine::Instance().Reset();
}

BENCHMARK(BM_FrameWithLiveTimers)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithFiringTimers)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
