// A frame of 10,000 effect controls, 9,000 stopped and 1,000 playing with three particle systems each,
// against a frame of 10,000 behaviours with an empty update in the same run (goal: within 1.5x); and
// an effect taken with Vesk.EffectManagerToLua.GetEffect and given back with RecycleEffect from Lua, on
// a loaded pool, against the pool facade's GetByPath and Release of the same template from Lua in the
// same run (goal: within 1.5x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "assets/asset_manager.h"
#include "assets/game_object_pool.h"
#include "assets/resident_object_manager.h"
#include "assets/wait_load_asset.h"
#include "base/host_config.h"
#include "bench_effect_content.h"
#include "bench_idle_frame.h"
#include "bench_timing.h"
#include "client/resource_manager.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "foundation/scheduler.h"
#include "luabind/lua_state.h"
#include "luabridge/lua_manager.h"
#include "luabridge/lua_object_pool.h"
#include "render/effect_control.h"
#include "render/effect_manager.h"
#include "support/built_assets.h"

namespace {

constexpr int kEffects = 10000;
constexpr int kPlaying = 1000;
constexpr double kFrame = 1.0 / 40.0;

// An effect whose control has its root's particle system and two children's.
Halcyra::EffectControl* MakeEffect() {
  engine::GameObject* root = engine::GameObject::Create("effect");
  root->SetActive(false);
  root->AddComponent<engine::ParticleSystem>();
  for (const char* name : {"sparks", "smoke"}) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->AddComponent<engine::ParticleSystem>();
    part->transform()->SetParent(root->transform());
  }
  auto* control = root->AddComponent<Halcyra::EffectControl>();
  control->duration = 1e9f;
  root->SetActive(true);
  return control;
}

void BM_EffectControlFrame(benchmark::State& state) {
  const double baseline = bench_idle_frame::IdleBaselineSeconds(kEffects, kFrame);

  for (int i = 0; i < kEffects; ++i) {
    Halcyra::EffectControl* control = MakeEffect();
    if (i % (kEffects / kPlaying) == 0) control->Play();
  }
  const double perFrame = bench_idle_frame::TimedFrameSeconds(state, kFrame);
  state.counters["ratio"] = perFrame / baseline;
  state.counters["ns_per_control"] = perFrame * 1e9 / kEffects;
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_EffectControlFrame);

constexpr int kRounds = 2000;

// One effect template at "effect/1001.prefab", built with the content tool into a fresh work folder;
// the managers with its pool loaded and one instance idle in it; a Lua state with both loops.
class LoadedPool {
 public:
  LoadedPool() {
    bench_content::BuildEffectContent(HALCYRA_BENCH_WORK_DIR, HALCYRA_BUNDLE_TOOL);
    engine::Engine::Instance().Reset();
    Halcyra::Scheduler::CreateSchedulerObject();
    BrumelFramework::LuaObjectPool::Clear();
    // The benchmark links no test framework, so it loads the manifest itself.
    auto manifest = Halcyra::AssetManager::LoadLocalManifest("AssetBundle");
    if (!manifest || !testing_support::FinishAssetWait(manifest, kFrame)) std::abort();
    Halcyra::AssetManager::LoadLocalBundleFileInfo();
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->SetActive(false);
    managers->AddComponent<Vesk::ResourceManager>();
    pool_ = managers->AddComponent<Vesk::GameObjectPool>();
    pool_->defaultPoolStrategy = Vesk::GameObjectPool::PoolStrategy(0, -1, -1);
    auto* effects = managers->AddComponent<Vesk::EffectManager>();
    effects->m_ResPath = "effect/{0}.prefab";
    lua_ = managers->AddComponent<Vesk::LuaManager>();
    managers->SetActive(true);
    engine::GameObject::Create("Resident")->AddComponent<Vesk::ResidentObjectManager>();
    const Halcyra::AssetID id = effects->AssetId(1001);
    pool_->RegisterPool(id, true, nullptr);
    if (!testing_support::FramesUntil([&] { return pool_->getPool(id)->Template() != nullptr; }, kFrame))
      std::abort();
    lua_->lua()->Start();
    lua_->lua()->DoString(R"(
      local M, P = Vesk.EffectManagerToLua, Vesk.GameObjectPoolToLua
      local taken = 0
      local function take(h) taken = h end
      function effectRounds(n)
        for _ = 1, n do
          M.GetEffect(1001, take)
          M.RecycleEffect(taken)
        end
      end
      function poolRounds(n)
        for _ = 1, n do P.Release(P.GetByPath('effect/1001.prefab')) end
      end
      effectRounds(1)
    )");
  }
  ~LoadedPool() {
    engine::Engine::Instance().Reset();
    BrumelFramework::LuaObjectPool::Clear();
  }

  void Run(const char* loop) const {
    lua_->lua()->DoString(std::string(loop) + "(" + std::to_string(kRounds) + ")");
  }
  size_t Instances() const { return pool_->LookUpCount(); }

 private:
  Vesk::GameObjectPool* pool_ = nullptr;
  Vesk::LuaManager* lua_ = nullptr;
};

void BM_GetAndRecycleEffectFromLua(benchmark::State& state) {
  LoadedPool loaded;
  double pooled = 0;
  double effects = 0;
  for (auto _ : state) {
    pooled += bench_timing::SecondsOf([&] { loaded.Run("poolRounds"); });
    effects += bench_timing::SecondsOf([&] { loaded.Run("effectRounds"); });
  }
  const double rounds = static_cast<double>(state.iterations()) * kRounds;
  state.counters["pool_ns"] = pooled / rounds * 1e9;
  state.counters["effect_ns"] = effects / rounds * 1e9;
  state.counters["ratio"] = effects / pooled;
  state.counters["instances"] = static_cast<double>(loaded.Instances());
}
BENCHMARK(BM_GetAndRecycleEffectFromLua);

}  // namespace

BENCHMARK_MAIN();
