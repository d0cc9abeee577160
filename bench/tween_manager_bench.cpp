// 10,000 local-position tweens stepped once a frame by the tween manager, against a plain loop that
// writes 10,000 lerped positions to the same transforms, in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_timing.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kDuration = 1e9f;  // the tweens never finish during the run

class Fixture {
 public:
  Fixture() {
    engine::Engine::Instance().Reset();
    tween::TweenManager::Instance().Clear();
    for (int i = 0; i < kTweens; ++i) {
      engine::Transform* transform = engine::GameObject::Create("Moved")->transform();
      const engine::Vector3 end{static_cast<float>(i), 1.0f, 2.0f};
      transforms_.push_back(transform);
      starts_.push_back(transform->localPosition());
      ends_.push_back(end);
      tween::LocalMove(*transform, end, kDuration);
    }
  }
  ~Fixture() {
    tween::TweenManager::Instance().Clear();
    engine::Engine::Instance().Reset();
  }

  void StepTweens() const { tween::TweenManager::Instance().Step(kFrame); }
  // What a hand-written animation would do: one lerp and one write per transform.
  void PlainLoop() {
    elapsed_ += kFrame;
    const float t = elapsed_ / kDuration;
    for (std::size_t i = 0; i < transforms_.size(); ++i) {
      transforms_[i]->set_localPosition(engine::Vector3::LerpUnclamped(starts_[i], ends_[i], t));
    }
    benchmark::DoNotOptimize(transforms_.back()->localPosition());
  }

 private:
  std::vector<engine::Transform*> transforms_;
  std::vector<engine::Vector3> starts_;
  std::vector<engine::Vector3> ends_;
  float elapsed_ = 0.0f;
};

void BM_PlainLerpLoop(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) fixture.PlainLoop();
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_PlainLerpLoop);

void BM_TweenStep(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) fixture.StepTweens();
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenStep);

// One frame of each per iteration; `ratio` is tween-step time over plain-loop time (goal: within 3).
void BM_TweenStepOverPlainLoop(benchmark::State& state) {
  Fixture fixture;
  double plain = 0;
  double tweens = 0;
  for (auto _ : state) {
    plain += bench_timing::SecondsOf([&] { fixture.PlainLoop(); });
    tweens += bench_timing::SecondsOf([&] { fixture.StepTweens(); });
  }
  const double items = static_cast<double>(state.iterations()) * kTweens;
  state.counters["plain_ns"] = plain / items * 1e9;
  state.counters["tween_ns"] = tweens / items * 1e9;
  state.counters["ratio"] = tweens / plain;
}
BENCHMARK(BM_TweenStepOverPlainLoop);

}  // namespace

BENCHMARK_MAIN();
