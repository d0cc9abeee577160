#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench_timing.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

// The baseline of the frame benchmarks: behaviours whose update does nothing, and the time of a frame.
// Include it in one source file of a benchmark program.
namespace bench_idle_frame {

// The empty update stays out of line, so each frame makes real calls.
class IdleBehaviour : public engine::Behaviour {
  ENGINE_OBJECT(IdleBehaviour, engine::Behaviour)

 protected:
  [[gnu::noinline]] void Update() override { benchmark::ClobberMemory(); }
};

// Seconds per engine frame of the given length as the engine stands, the best of several rounds.
inline double BestFrameSeconds(double frame) {
  double best = 1e9;
  for (int round = 0; round < 20; ++round) {
    constexpr int kFrames = 40;
    best = std::min(best, bench_timing::SecondsOf([frame] {
                            for (int i = 0; i < kFrames; ++i) engine::Engine::Instance().Step(frame);
                          }) / kFrames);
  }
  return best;
}

// Seconds per frame of `count` idle behaviours on a freshly reset engine, which is reset again after.
inline double IdleBaselineSeconds(int count, double frame) {
  engine::Engine& engine = engine::Engine::Instance();
  engine.Reset();
  for (int i = 0; i < count; ++i) engine::GameObject::Create("idle")->AddComponent<IdleBehaviour>();
  engine.Step(frame);
  const double seconds = BestFrameSeconds(frame);
  engine.Reset();
  return seconds;
}

// Seconds per frame of the engine as it stands: a first frame starts what was made, then each
// benchmark iteration times one frame.
inline double TimedFrameSeconds(benchmark::State& state, double frame) {
  engine::Engine& engine = engine::Engine::Instance();
  engine.Step(frame);
  double frames = 0;
  for (auto _ : state) frames += bench_timing::SecondsOf([&] { engine.Step(frame); });
  return frames / static_cast<double>(state.iterations());
}

}  // namespace bench_idle_frame

ENGINE_DEFINE_TYPE(bench_idle_frame::IdleBehaviour, "Bench.Idle")
