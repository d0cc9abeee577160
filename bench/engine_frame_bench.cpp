// Frame cost of the engine against plain virtual calls, and the cost of resuming coroutines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench_idle_frame.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace {

constexpr int kObjects = 10000;

class Updatable {
 public:
  virtual ~Updatable() = default;
  virtual void Update() = 0;
};

// The empty bodies stay out of line, so each pass makes real calls rather than the inlined
// nothing a devirtualising compiler would leave.
class Idler : public Updatable {
 public:
  [[gnu::noinline]] void Update() override { benchmark::ClobberMemory(); }
};

// The pointers pass through DoNotOptimize so the compiler cannot see which class they hold.
void CallAll(const std::vector<Updatable*>& calls) {
  for (Updatable* call : calls) {
    benchmark::DoNotOptimize(call);
    call->Update();
  }
}

// Seconds per pass of a loop of kObjects virtual calls, the best of several measurements.
double VirtualCallLoopSeconds() {
  std::vector<std::unique_ptr<Updatable>> objects;
  for (int i = 0; i < kObjects; ++i) objects.push_back(std::make_unique<Idler>());
  std::vector<Updatable*> calls;
  for (auto& object : objects) calls.push_back(object.get());
  benchmark::DoNotOptimize(calls.data());
  double best = 1e9;
  for (int round = 0; round < 20; ++round) {
    auto begin = std::chrono::steady_clock::now();
    constexpr int kPasses = 50;
    for (int pass = 0; pass < kPasses; ++pass) {
      CallAll(calls);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / kPasses;
    best = std::min(best, seconds);
  }
  return best;
}

void BM_VirtualCallLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<Updatable>> objects;
  for (int i = 0; i < kObjects; ++i) objects.push_back(std::make_unique<Idler>());
  std::vector<Updatable*> calls;
  for (auto& object : objects) calls.push_back(object.get());
  benchmark::DoNotOptimize(calls.data());
  for (auto _ : state) CallAll(calls);
}
BENCHMARK(BM_VirtualCallLoop);

// One frame with kObjects behaviours that do nothing in Update; "ratio" is the frame time over the
// virtual-call loop measured in the same run.
void BM_FrameWithIdleBehaviours(benchmark::State& state) {
  auto& engine = engine::Engine::Instance();
  engine.Reset();
  for (int i = 0; i < kObjects; ++i)
    engine::GameObject::Create("idle")->AddComponent<bench_idle_frame::IdleBehaviour>();
  engine.Step(0.02);
  double baseline = VirtualCallLoopSeconds();
  auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) engine.Step(0.02);
  double perFrame =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / double(state.iterations());
  state.counters["ratio"] = perFrame / baseline;
  state.counters["ns_per_behaviour"] = perFrame * 1e9 / kObjects;
  engine.Reset();
}
BENCHMARK(BM_FrameWithIdleBehaviours);

engine::Coroutine YieldForever() {
  for (;;) co_yield nullptr;
}

class RoutineHost : public engine::Behaviour {
  ENGINE_OBJECT(RoutineHost, engine::Behaviour)
};

// One frame resuming kObjects routines that wait on yield null; reports the cost per routine.
void BM_CoroutineResume(benchmark::State& state) {
  auto& engine = engine::Engine::Instance();
  engine.Reset();
  auto* host = engine::GameObject::Create("host")->AddComponent<RoutineHost>();
  for (int i = 0; i < kObjects; ++i) host->StartCoroutine(YieldForever());
  engine.Step(0.02);
  double baseline = VirtualCallLoopSeconds();
  auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) engine.Step(0.02);
  double perFrame =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / double(state.iterations());
  state.counters["ns_per_routine"] = perFrame * 1e9 / kObjects;
  state.counters["ratio"] = perFrame / baseline;
  engine.Reset();
}
BENCHMARK(BM_CoroutineResume);

}  // namespace

ENGINE_DEFINE_TYPE(RoutineHost, "Bench.RoutineHost")

BENCHMARK_MAIN();
