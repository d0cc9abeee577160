// Taking a pooled instance from the game-object pool and giving it back, against copying the template
// with Instantiate and destroying the copy. The pool figure carries the counter "x_faster": how many
// times cheaper a take and give-back is than a copy and destroy, both measured in the same run
// (goal: at least 10).
#include <benchmark/benchmark.h>

#include <string>

#include "assets/game_object_pool.h"
#include "assets/resident_object_manager.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/instantiate.h"
#include "foundation/scheduler.h"
#include "nanoseconds_each.h"

namespace {

using bench_support::NanosecondsEach;

class BenchEffect : public engine::Behaviour {
  ENGINE_OBJECT(BenchEffect, engine::Behaviour)
  int32_t count = 0;
  std::string label = "spark";
  engine::Vector3 offset;
};

}  // namespace

ENGINE_DEFINE_TYPE(BenchEffect, "Bench.Effect", [](engine::TypeBuilder<BenchEffect>& type) {
  type.Field("count", &BenchEffect::count)
      .Field("label", &BenchEffect::label)
      .Field("offset", &BenchEffect::offset);
})

namespace {

constexpr int kParts = 8;  // children of the template, each with an effect behaviour

// An engine with a pool and a resident object manager, and a registered template object.
struct Scene {
  Vesk::GameObjectPool* pool = nullptr;
  engine::GameObject* effect = nullptr;

  Scene() {
    engine::Engine::Instance().Reset();
    Halcyra::Scheduler::CreateSchedulerObject();
    pool = engine::GameObject::Create("Pools")->AddComponent<Vesk::GameObjectPool>();
    engine::GameObject::Create("Resident")->AddComponent<Vesk::ResidentObjectManager>();
    effect = engine::GameObject::Create("Effect");
    for (int i = 0; i < kParts; ++i) {
      engine::GameObject* part = engine::GameObject::Create("Part" + std::to_string(i));
      part->AddComponent<BenchEffect>();
      part->transform()->SetParent(effect->transform());
    }
    pool->RegisterPool(effect);
    pool->SetPoolStrategy(effect, Vesk::GameObjectPool::PoolStrategy(0, -1, -1));
    pool->Release(pool->Get(effect, nullptr));  // one idle instance, as in a running game
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void CopyAndDestroy(const Scene& scene) {
  engine::GameObject* copy = engine::Instantiate(scene.effect);
  copy->SetActive(true);
  engine::Object::DestroyImmediate(copy);
}

void TakeAndGiveBack(const Scene& scene) {
  engine::GameObject* taken = scene.pool->Get(scene.effect, nullptr);
  scene.pool->Release(taken);
}

void BM_InstantiateAndDestroy(benchmark::State& state) {
  const Scene& scene = TheScene();
  for (auto _ : state) CopyAndDestroy(scene);
}
BENCHMARK(BM_InstantiateAndDestroy);

void BM_PoolGetAndRelease(benchmark::State& state) {
  const Scene& scene = TheScene();
  for (auto _ : state) TakeAndGiveBack(scene);
  constexpr int kRounds = 20000;
  const double copy = NanosecondsEach([&] { CopyAndDestroy(scene); }, kRounds);
  const double pooled = NanosecondsEach([&] { TakeAndGiveBack(scene); }, kRounds);
  state.counters["x_faster"] = copy / pooled;
}
BENCHMARK(BM_PoolGetAndRelease);

}  // namespace

BENCHMARK_MAIN();
