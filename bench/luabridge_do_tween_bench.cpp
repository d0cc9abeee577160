// DoTweenToLua.DoMove with a start and a complete function, from the Lua call to its completion in
// the tween step, against the binding layer's bare call (a published function taking the same
// arguments and doing nothing) in the same run; a bare lua_CFunction is measured too.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include "bench_timing.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "luabind/class_registry.h"
#include "luabind/lua_function.h"
#include "luabind/lua_state.h"
#include "luabridge/lua_object_pool.h"
#include "tween/tween_manager.h"

namespace {

constexpr int kCalls = 1000;

int BareCall(lua_State*) { return 0; }

void PublishedNothing(int32_t, engine::Vector3, engine::Vector3, float, const luabind::LuaFunction&,
                      const luabind::LuaFunction&, int32_t, float) {}

class Fixture {
 public:
  Fixture() {
    engine::Engine::Instance().Reset();
    BrumelFramework::LuaObjectPool::Clear();
    tween::TweenManager::Instance().Clear();
    for (int i = 0; i < kCalls; ++i) {
      BrumelFramework::LuaObjectPool::singleton().addToPool(engine::GameObject::Create("Moved"), 0);
    }
    registry_.StaticClass("Bench.Nothing").Function("DoMove", &PublishedNothing);
    state_.Publish(luabind::ClassRegistry::Instance());
    state_.Publish(registry_);
    state_.Start();
    lua_register(state_.L(), "BareCall", BareCall);
    state_.DoString(
        "local move, nothing, bare = BrumelFramework.DoTweenToLua.DoMove, Bench.Nothing.DoMove, BareCall\n"
        "local from, to = Vector3.New(0, 0, 0), Vector3.New(1, 2, 3)\n"
        "started, completed = 0, 0\n"
        "local function onStart() started = started + 1 end\n"
        "local function onComplete() completed = completed + 1 end\n"
        "function Tweens(n) for h = 1, n do move(h, from, to, 0, onStart, onComplete, 6, 1.70158) end end\n"
        "function Nothing(n) for h = 1, n do nothing(h, from, to, 0, onStart, onComplete, 6, 1.70158) end "
        "end\n"
        "function Bare(n) for h = 1, n do bare(h, from, to, 0, onStart, onComplete, 6, 1.70158) end end\n");
    tweens_ = state_.GetFunction("Tweens");
    nothing_ = state_.GetFunction("Nothing");
    bare_ = state_.GetFunction("Bare");
  }
  ~Fixture() {
    tween::TweenManager::Instance().Clear();
    BrumelFramework::LuaObjectPool::Clear();
    engine::Engine::Instance().Reset();
  }

  // kCalls tweens of no length: made by the calls, started and completed by one step.
  void TweensToCompletion() const {
    tweens_.Call(kCalls);
    tween::TweenManager::Instance().Step(0.02f);
  }
  void PublishedCalls() const { nothing_.Call(kCalls); }
  void BareCalls() const { bare_.Call(kCalls); }

 private:
  luabind::ClassRegistry registry_;
  luabind::LuaState state_;
  luabind::LuaFunction tweens_;
  luabind::LuaFunction nothing_;
  luabind::LuaFunction bare_;
};

void BM_DoMoveToCompletion(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) fixture.TweensToCompletion();
  state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_DoMoveToCompletion);

// `ratio` is a DoMove to its completion over the binding layer's bare call with the same arguments
// (goal: within 20); `ratio_to_c` is the same over a bare lua_CFunction.
void BM_DoMoveOverBareCall(benchmark::State& state) {
  Fixture fixture;
  double tweens = 0;
  double published = 0;
  double bare = 0;
  for (auto _ : state) {
    published += bench_timing::SecondsOf([&] { fixture.PublishedCalls(); });
    bare += bench_timing::SecondsOf([&] { fixture.BareCalls(); });
    tweens += bench_timing::SecondsOf([&] { fixture.TweensToCompletion(); });
  }
  const double calls = static_cast<double>(state.iterations()) * kCalls;
  state.counters["domove_ns"] = tweens / calls * 1e9;
  state.counters["bare_call_ns"] = published / calls * 1e9;
  state.counters["c_call_ns"] = bare / calls * 1e9;
  state.counters["ratio"] = tweens / published;
  state.counters["ratio_to_c"] = tweens / bare;
}
BENCHMARK(BM_DoMoveOverBareCall);

}  // namespace

BENCHMARK_MAIN();
