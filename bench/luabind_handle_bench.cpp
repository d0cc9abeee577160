// The handle pool: looking a handle up (object and component), and creating and releasing 100,000
// handles, against reading the same objects out of a plain vector in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "luabridge/lua_object_pool.h"

namespace {

// Each benchmark builds its own Scene and then times one kind of access to the scene's objects.
// The plain vector walk gives the floor, the two lookup loops use handles issued before timing
// starts, and the last benchmark times issuing and releasing the handles themselves. The engine
// and the pool are shared by the whole process and Scene clears both on entry and exit, so only
// one Scene may be alive at a time.
class BenchMark : public engine::Behaviour {
  ENGINE_OBJECT(BenchMark, engine::Behaviour)
};

}  // namespace

ENGINE_DEFINE_TYPE(BenchMark, "Bench.Mark")

namespace {

using BrumelFramework::LuaObjectPool;

constexpr int kObjects = 1000;
constexpr int kHandles = 100000;

// A fresh engine with kObjects scene objects, one component each, and a fresh pool.
class Scene {
 public:
  Scene() {
    engine::Engine::Instance().Reset();
    LuaObjectPool::Clear();
    for (int i = 0; i < kObjects; ++i) {
      engine::GameObject* object = engine::GameObject::Create("bench");
      objects_.push_back(object);
      // Both vectors grow in step, so index i names the same scene object in each.
      // BM_ComponentHandleLookup relies on this when it pairs an owner with its component.
      components_.push_back(object->AddComponent<BenchMark>());
    }
  }
  ~Scene() {
    LuaObjectPool::Clear();
    engine::Engine::Instance().Reset();
  }
  const std::vector<engine::GameObject*>& objects() const { return objects_; }
  engine::Component* component(int i) const { return components_[static_cast<std::size_t>(i)]; }

 private:
  std::vector<engine::GameObject*> objects_;
  std::vector<engine::Component*> components_;
};

void BM_BareVectorLookup(benchmark::State& state) {
  Scene scene;
  const std::vector<engine::GameObject*>& objects = scene.objects();
  int32_t handle = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(objects[static_cast<std::size_t>(handle)]);
    // Wraps with a compare rather than a division, which keeps the loop's own cost low: 998 goes
    // to 999, and 999 goes back to 0.
    handle = handle + 1 == kObjects ? 0 : handle + 1;
  }
}
BENCHMARK(BM_BareVectorLookup);

void BM_ObjectHandleLookup(benchmark::State& state) {
  Scene scene;
  LuaObjectPool& pool = LuaObjectPool::singleton();
  for (engine::GameObject* object : scene.objects()) pool.NewGameObject(object, 0);
  // The returned handles are not kept, so this loop relies on the freshly cleared pool numbering
  // them 1 to 1000 in order of creation.
  int32_t handle = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pool.GetGameObject(handle));
    handle = handle == kObjects ? 1 : handle + 1;
  }
}
BENCHMARK(BM_ObjectHandleLookup);

void BM_ComponentHandleLookup(benchmark::State& state) {
  Scene scene;
  LuaObjectPool& pool = LuaObjectPool::singleton();
  std::vector<int32_t> handles;
  for (int i = 0; i < kObjects; ++i) {
    int32_t owner = pool.NewGameObject(scene.objects()[static_cast<std::size_t>(i)], 0);
    // Component handles are stored as returned, so this benchmark does not depend on how the pool
    // numbers them.
    handles.push_back(pool.AddComponent(owner, scene.component(i)));
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pool.GetComponent(handles[next]));
    next = next + 1 == handles.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_ComponentHandleLookup);

// 100,000 handles over the scene's objects, then each released, oldest first.
void BM_CreateAndRelease100kHandles(benchmark::State& state) {
  Scene scene;
  LuaObjectPool& pool = LuaObjectPool::singleton();
  std::vector<int32_t> handles(kHandles);
  for (auto _ : state) {
    for (int i = 0; i < kHandles; ++i) {
      // Objects repeat, since i = 1000 is object 0 again; each object has 100 handles by the end
      // of the loop, all held before the first release.
      handles[static_cast<std::size_t>(i)] = pool.NewGameObject(scene.objects()[static_cast<std::size_t>(i % kObjects)], 0);
    }
    for (int32_t handle : handles) pool.DestroyGameObject(handle);
  }
  state.SetItemsProcessed(state.iterations() * kHandles);
}
BENCHMARK(BM_CreateAndRelease100kHandles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
