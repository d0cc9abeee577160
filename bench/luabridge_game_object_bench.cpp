// GameObjectToLua.SetPosition called from Lua on 10,000 handles per frame, against a bare
// lua_CFunction that does the same work (argument checks, pool lookup, setting the world position)
// in the same run.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include "bench_timing.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "luabind/class_registry.h"
#include "luabind/lua_state.h"
#include "luabridge/lua_object_pool.h"

namespace {

// Two Lua functions loop over the handles 1 to n, one calling the published SetPosition and the
// other the hand-written BareSetPosition, both with the same position table. Fixture fills the
// pool and loads that script, and the benchmarks time whole frames of calls. The cost of the Lua
// loop is therefore part of both figures, which pulls their ratio a little towards 1.
constexpr int kHandles = 10000;

// Reads from the table at stack index 2 and pops the value again, so the stack is level for the
// next field. A field that is missing or cannot be converted to a number reads as 0 and raises no
// error.
float NumberField(lua_State* L, const char* name) {
  lua_getfield(L, 2, name);
  const float value = static_cast<float>(lua_tonumber(L, -1));
  lua_pop(L, 1);
  return value;
}

int BareSetPosition(lua_State* L) {
  const auto handle = static_cast<int32_t>(luaL_checkinteger(L, 1));
  luaL_checktype(L, 2, LUA_TTABLE);
  const engine::Vector3 position{NumberField(L, "x"), NumberField(L, "y"), NumberField(L, "z")};
  engine::Transform* transform = BrumelFramework::LuaObjectPool::singleton().GetTransform(handle);
  // luaL_error does not come back, so the setter below runs only with a transform.
  if (!transform) return luaL_error(L, "no object for handle %d", handle);
  transform->set_position(position);
  return 0;
}

class Fixture {
 public:
  Fixture() {
    engine::Engine::Instance().Reset();
    BrumelFramework::LuaObjectPool::Clear();
    for (int i = 0; i < kHandles; ++i) {
      // The script counts handles from 1 to n instead of being given them, so the pool must be
      // empty here and number from 1.
      BrumelFramework::LuaObjectPool::singleton().addToPool(engine::GameObject::Create("Moved"), 0);
    }
    state_.Publish(luabind::ClassRegistry::Instance());
    lua_register(state_.L(), "BareSetPosition", BareSetPosition);
    // Runs after Publish and lua_register because its first line looks both functions up at once.
    // Holding them in locals keeps global and table lookups out of the timed loops.
    state_.DoString(
        "local facade, bare = BrumelFramework.GameObjectToLua.SetPosition, BareSetPosition\n"
        "local position = {x = 1.5, y = 2.5, z = 3.5}\n"
        "function FrameFacade(n) for h = 1, n do facade(h, position) end end\n"
        "function FrameBare(n) for h = 1, n do bare(h, position) end end\n");
    facade_ = state_.GetFunction("FrameFacade");
    bare_ = state_.GetFunction("FrameBare");
  }
  ~Fixture() {
    BrumelFramework::LuaObjectPool::Clear();
    engine::Engine::Instance().Reset();
  }

  void RunFacade() const { facade_.Call(kHandles); }
  void RunBare() const { bare_.Call(kHandles); }

 private:
  // Declared before the two functions so that it is destroyed after them.
  luabind::LuaState state_;
  luabind::LuaFunction facade_;
  luabind::LuaFunction bare_;
};

void BM_BareSetPosition(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) fixture.RunBare();
  state.SetItemsProcessed(state.iterations() * kHandles);
}
BENCHMARK(BM_BareSetPosition);

void BM_FacadeSetPosition(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) fixture.RunFacade();
  state.SetItemsProcessed(state.iterations() * kHandles);
}
BENCHMARK(BM_FacadeSetPosition);

// One frame of each per iteration; `ratio` is facade time over bare time (goal: within 2).
void BM_FacadeOverBare(benchmark::State& state) {
  Fixture fixture;
  double bare = 0;
  double facade = 0;
  for (auto _ : state) {
    bare += bench_timing::SecondsOf([&] { fixture.RunBare(); });
    facade += bench_timing::SecondsOf([&] { fixture.RunFacade(); });
  }
  const double calls = static_cast<double>(state.iterations()) * kHandles;
  // Seconds per call scaled to nanoseconds: 10 iterations make 100,000 calls, so a total of 0.01 s
  // gives 100 ns.
  state.counters["bare_ns"] = bare / calls * 1e9;
  state.counters["facade_ns"] = facade / calls * 1e9;
  state.counters["ratio"] = facade / bare;
}
BENCHMARK(BM_FacadeOverBare);

}  // namespace

BENCHMARK_MAIN();
