#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench_timing.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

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

}  // namespace bench_idle_frame

ENGINE_DEFINE_TYPE(bench_idle_frame::IdleBehaviour, "Bench.Idle")
