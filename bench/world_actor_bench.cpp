// The actor pass of 200 actors with 20 triggers each, per frame, against a frame of 200 behaviours with
// an empty update in the same run (goal: within 3x); and an animator event playing an attached effect
// from a warm pool to its give-back at the effect's finish, against a pool Get plus Release of the same
// template in the same run (goal: within 2x).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "assets/asset_manager.h"
#include "assets/game_object_pool.h"
#include "assets/resident_object_manager.h"
#include "assets/wait_load_asset.h"
#include "base/host_config.h"
#include "bench_effect_content.h"
#include "bench_idle_frame.h"
#include "bench_timing.h"
#include "client/resource_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/scheduler.h"
#include "render/effect_control.h"
#include "render/effect_manager.h"
#include "world/actor_object.h"
#include "world/animator_event_dispatcher.h"

namespace {

constexpr int kActors = 200;
constexpr double kFrame = 1.0 / 40.0;

template <class T>
void Add(ActorObjectData::Triggers<T>& triggers, int count, const char* eventName) {
  for (int i = 0; i < count; ++i) {
    auto trigger = std::make_shared<T>();
    trigger->eventName = eventName;
    triggers.push_back(trigger);
  }
}

// An initialised actor with 20 idle triggers of every kind, whose animator is switched off so that
// the frame holds the actor's own pass only.
void MakeActor() {
  engine::GameObject* object = engine::GameObject::Create("actor");
  object->SetActive(false);
  auto* animator = object->AddComponent<engine::Animator>();
  auto* actor = object->AddComponent<ActorObject>();
  Add(actor->effects, 4, "hit");
  for (const auto& effect : actor->effects) effect->syncLoad = true;
  Add(actor->halts, 4, "hit");
  Add(actor->cameraShakes, 4, "hit");
  Add(actor->sounds, 4, "step");
  Add(actor->footsteps, 2, "step");
  Add(actor->moves, 2, "dash");
  object->SetActive(true);
  actor->Init();
  animator->set_enabled(false);
}

void BM_ActorPassOverIdleBehaviours(benchmark::State& state) {
  const double baseline = bench_idle_frame::IdleBaselineSeconds(kActors, kFrame);

  for (int i = 0; i < kActors; ++i) MakeActor();
  const double perFrame = bench_idle_frame::TimedFrameSeconds(state, kFrame);
  state.counters["ratio"] = perFrame / baseline;
  state.counters["ns_per_actor"] = perFrame * 1e9 / kActors;
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_ActorPassOverIdleBehaviours);

constexpr int kRounds = 2000;

// Steps frames until the condition holds; false after a few seconds of frames.
bool FramesUntil(const std::function<bool()>& condition) {
  for (int frame = 0; frame < 2000; ++frame) {
    engine::Engine::Instance().Step(kFrame);
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

bool LoadManifestAndFileInfo() {
  auto manifest = Halcyra::AssetManager::LoadLocalManifest("AssetBundle");
  if (!manifest || !FramesUntil([&] { return !manifest->PollForFrame(engine::Time::frameCount()); }))
    return false;
  Halcyra::AssetManager::LoadLocalBundleFileInfo();
  return true;
}

// The effect template "effect/1001.prefab" built with the content tool, its pool loaded with one
// instance idle, and an actor whose "hit" attaches it to the actor's hand.
class WarmActor {
 public:
  WarmActor() {
    bench_content::BuildEffectContent(HALCYRA_BENCH_WORK_DIR, HALCYRA_BUNDLE_TOOL);
    engine::Engine::Instance().Reset();
    Halcyra::Scheduler::CreateSchedulerObject();
    if (!LoadManifestAndFileInfo()) std::abort();
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->SetActive(false);
    managers->AddComponent<Vesk::ResourceManager>();
    pool_ = managers->AddComponent<Vesk::GameObjectPool>();
    pool_->defaultPoolStrategy = Vesk::GameObjectPool::PoolStrategy(0, -1, -1);
    auto* effects = managers->AddComponent<Vesk::EffectManager>();
    effects->m_ResPath = "effect/{0}.prefab";
    managers->SetActive(true);
    engine::GameObject::Create("Resident")->AddComponent<Vesk::ResidentObjectManager>();
    id_ = effects->AssetId(1001);

    engine::GameObject* role = engine::GameObject::Create("role");
    hand_ = engine::GameObject::Create("Hand")->transform();
    hand_->SetParent(role->transform());
    auto* animator = role->AddComponent<engine::Animator>();
    auto* actor = role->AddComponent<ActorObject>();
    auto effect = std::make_shared<ActorEffectTrigger>();
    effect->eventName = "hit";
    effect->assetId = id_;
    effect->effectId = 1001;
    effect->referenceNodePath = "Hand";
    actor->effects.push_back(effect);
    actor->Init();
    if (!FramesUntil([&] { return pool_->getPool(id_)->Template() != nullptr; })) std::abort();
    dispatcher_ = role->GetComponent<Halcyra::AnimatorEventDispatcher>();
    (void)animator;
    HitAndFinish();
  }
  ~WarmActor() { engine::Engine::Instance().Reset(); }

  // The event attaches and plays an instance; its finish, raised as the control raises it (the
  // handlers then dropped), gives it back.
  void HitAndFinish() {
    dispatcher_->DispatchEvent("hit", "", {});
    auto* effect = hand_->GetChild(0)->gameObject()->GetComponent<Halcyra::EffectControl>();
    const Halcyra::EffectControl::Event finish = effect->FinishEvent;
    effect->FinishEvent.Clear();
    finish.Invoke();
  }
  void GetAndRelease() { pool_->Release(pool_->Get(id_, nullptr)); }
  size_t Instances() const { return pool_->LookUpCount(); }

 private:
  Vesk::GameObjectPool* pool_ = nullptr;
  Halcyra::AssetID id_;
  engine::Transform* hand_ = nullptr;
  Halcyra::AnimatorEventDispatcher* dispatcher_ = nullptr;
};

void BM_AttachEffectFromWarmPool(benchmark::State& state) {
  WarmActor warm;
  double pooled = 0;
  double attached = 0;
  for (auto _ : state) {
    pooled += bench_timing::SecondsOf([&] {
      for (int i = 0; i < kRounds; ++i) warm.GetAndRelease();
    });
    attached += bench_timing::SecondsOf([&] {
      for (int i = 0; i < kRounds; ++i) warm.HitAndFinish();
    });
  }
  const double rounds = static_cast<double>(state.iterations()) * kRounds;
  state.counters["pool_ns"] = pooled / rounds * 1e9;
  state.counters["attach_ns"] = attached / rounds * 1e9;
  state.counters["ratio"] = attached / pooled;
  state.counters["instances"] = static_cast<double>(warm.Instances());
}
BENCHMARK(BM_AttachEffectFromWarmPool);

}  // namespace

BENCHMARK_MAIN();
