// The frame's animator pass over 1,000 animators, each in a looping state whose timeline raises four
// events a cycle to one listener, against a frame of 1,000 behaviours with an empty update in the same
// run (goal: within 3x); and one animator event delivered to a Lua listener through AnimatorToLua,
// against a bare protected call of the same Lua function from C (goal: within 2x).
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <algorithm>
#include <memory>

#include "bench_idle_frame.h"
#include "bench_timing.h"
#include "engine/anim/anim_testing.h"
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "luabind/class_registry.h"
#include "luabind/lua_state.h"
#include "luabridge/lua_object_pool.h"
#include "world/animator_action.h"
#include "world/animator_extensions.h"

namespace {

constexpr int kAnimators = 1000;
constexpr double kFrame = 1.0 / 40.0;

std::shared_ptr<engine::AnimatorController> Walk() {
  return anim_testing::MakeController(R"(
    "clips": [{"name": "walk", "length": 1, "loop": true}],
    "states": [{"name": "Walk", "clip": "walk", "behaviours": [{"type": "Halcyra.AnimatorTimelineBehaviour",
      "fields": {"timelineEvents": [
        {"normalizedTime": 0.1, "action": {"eventName": "step", "eventParam": "left"}},
        {"normalizedTime": 0.35, "action": {"eventName": "step", "eventParam": "right"}},
        {"normalizedTime": 0.6, "action": {"eventName": "step", "eventParam": "left"}},
        {"normalizedTime": 0.85, "action": {"eventName": "step", "eventParam": "right"}}]}}]}])");
}

void BM_AnimatorPassOverIdleBehaviours(benchmark::State& state) {
  const double baseline = bench_idle_frame::IdleBaselineSeconds(kAnimators, kFrame);

  auto walk = Walk();
  long heard = 0;
  Halcyra::AnimatorEventHandler listener(
      [&heard](const std::string&, const engine::AnimatorStateInfo&) { ++heard; });
  for (int i = 0; i < kAnimators; ++i) {
    auto* animator = engine::GameObject::Create("walker")->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(walk);
    // Each starts at its own phase, so the events spread over the frames.
    animator->set_speed(1.0f + static_cast<float>(i % 7) * 0.01f);
    Halcyra::AnimatorExtensions::ListenEvent(animator, "step", listener);
  }
  const double perFrame = bench_idle_frame::TimedFrameSeconds(state, kFrame);
  state.counters["ratio"] = perFrame / baseline;
  state.counters["ns_per_animator"] = perFrame * 1e9 / kAnimators;
  state.counters["events_per_frame"] = double(heard) / double(state.iterations() + 1);
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_AnimatorPassOverIdleBehaviours);

constexpr int kDispatches = 10000;

// A Lua listener registered through AnimatorToLua on an animator of the handle pool, and the same
// function called bare.
class LuaListener {
 public:
  LuaListener() {
    engine::Engine::Instance().Reset();
    BrumelFramework::LuaObjectPool::Clear();
    animator_ = engine::GameObject::Create("role")->AddComponent<engine::Animator>();
    auto& pool = BrumelFramework::LuaObjectPool::singleton();
    const int32_t handle = pool.NewGameObject(animator_->gameObject(), 0);
    const int32_t component = pool.AddComponent(handle, animator_);
    state_.Publish(luabind::ClassRegistry::Instance());
    state_.DoString(
        "heard = 0\nfunction listener(param) heard = heard + 1 end\n"
        "BrumelFramework.AnimatorToLua.ListenEvent(" +
        std::to_string(component) + ", 'step', listener)");
    lua_State* L = state_.L();
    lua_getglobal(L, "listener");
    listener_ = luaL_ref(L, LUA_REGISTRYINDEX);
  }
  ~LuaListener() {
    BrumelFramework::LuaObjectPool::Clear();
    engine::Engine::Instance().Reset();
  }

  void Dispatch() const {
    for (int i = 0; i < kDispatches; ++i) action_.TriggerAction(*animator_, info_);
  }
  void CallBare() const {
    lua_State* L = state_.L();
    for (int i = 0; i < kDispatches; ++i) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, listener_);
      lua_pushlstring(L, action_.eventParam.data(), action_.eventParam.size());
      if (lua_pcall(L, 1, 0, 0) != 0) lua_pop(L, 1);
    }
  }

 private:
  luabind::LuaState state_;
  engine::Animator* animator_ = nullptr;
  int listener_ = LUA_NOREF;
  Halcyra::AnimatorAction action_{"step", "left"};
  engine::AnimatorStateInfo info_;
};

void BM_LuaListenerOverBareCall(benchmark::State& state) {
  LuaListener listener;
  double bare = 0;
  double dispatched = 0;
  for (auto _ : state) {
    bare += bench_timing::SecondsOf([&] { listener.CallBare(); });
    dispatched += bench_timing::SecondsOf([&] { listener.Dispatch(); });
  }
  const double calls = static_cast<double>(state.iterations()) * kDispatches;
  state.counters["bare_ns"] = bare / calls * 1e9;
  state.counters["dispatch_ns"] = dispatched / calls * 1e9;
  state.counters["ratio"] = dispatched / bare;
}
BENCHMARK(BM_LuaListenerOverBareCall);

}  // namespace

BENCHMARK_MAIN();
