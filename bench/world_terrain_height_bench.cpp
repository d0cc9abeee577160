// Vesk.TerrainNavDataToLua.GetHeight called from Lua 10,000 times a frame over a 512 x 512 height grid,
// against the binding layer's call of a published function with the same arguments that answers 0,
// and against a bare lua_CFunction that does nothing, in the same run.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <string>

#include "bench_timing.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "luabind/class_registry.h"
#include "luabind/lua_state.h"
#include "luabridge/lua_object_pool.h"
#include "world/terrain_nav_data.h"

namespace {

constexpr int kCallsPerFrame = 10000;
constexpr int kGridSide = 512;

float Nothing(int32_t, float, float) { return 0.0f; }

int BareNothing(lua_State*) { return 0; }

class Fixture {
 public:
  Fixture() {
    engine::Engine::Instance().Reset();
    BrumelFramework::LuaObjectPool::Clear();
    engine::GameObject* object = engine::GameObject::Create("TerNavData");
    auto* grid = object->AddComponent<Vesk::TerrainNavData>();
    for (int x = 0; x < kGridSide; ++x) {
      Vesk::TerrainNavData::YToHeight column;
      for (int z = 0; z < kGridSide; ++z) column.Add(z, static_cast<float>(x + z) * 0.01f);
      grid->heightData.Add(x, std::move(column));
    }
    auto& pool = BrumelFramework::LuaObjectPool::singleton();
    const int32_t comHandle = pool.AddComponent(pool.addToPool(object, 0), grid);
    registry_.StaticClass("Bench.Terrain").Function("GetHeight", &Nothing);
    state_.Publish(luabind::ClassRegistry::Instance());
    state_.Publish(registry_);
    lua_register(state_.L(), "BareNothing", BareNothing);
    // Points spread over the grid, off the cell centres, with some outside it.
    state_.DoString(
        "local handle = " + std::to_string(comHandle) +
        "\n"
        "local get, nothing, bare = Vesk.TerrainNavDataToLua.GetHeight, Bench.Terrain.GetHeight, "
        "BareNothing\n"
        "local function loop(f, n) local sum = 0 for i = 1, n do\n"
        "  sum = sum + (f(handle, (i * 7) % 520 - 4.3, (i * 13) % 520 - 4.6) or 0) end return sum end\n"
        "function FrameGet(n) return loop(get, n) end\n"
        "function FrameNothing(n) return loop(nothing, n) end\n"
        "function FrameBare(n) return loop(bare, n) end\n");
    get_ = state_.GetFunction("FrameGet");
    nothing_ = state_.GetFunction("FrameNothing");
    bare_ = state_.GetFunction("FrameBare");
  }
  ~Fixture() {
    BrumelFramework::LuaObjectPool::Clear();
    engine::Engine::Instance().Reset();
  }

  void RunGet() const { get_.Call(kCallsPerFrame); }
  void RunNothing() const { nothing_.Call(kCallsPerFrame); }
  void RunBare() const { bare_.Call(kCallsPerFrame); }

 private:
  luabind::ClassRegistry registry_;
  luabind::LuaState state_;
  luabind::LuaFunction get_;
  luabind::LuaFunction nothing_;
  luabind::LuaFunction bare_;
};

// A frame of each in every iteration; `ratio` is GetHeight's time over the published no-op's (goal:
// within 2), `ratio_to_c` over the bare C function's.
void BM_GetHeightOverBindingCall(benchmark::State& state) {
  Fixture fixture;
  double get = 0;
  double nothing = 0;
  double bare = 0;
  for (auto _ : state) {
    nothing += bench_timing::SecondsOf([&] { fixture.RunNothing(); });
    bare += bench_timing::SecondsOf([&] { fixture.RunBare(); });
    get += bench_timing::SecondsOf([&] { fixture.RunGet(); });
  }
  const double calls = static_cast<double>(state.iterations()) * kCallsPerFrame;
  state.counters["get_height_ns"] = get / calls * 1e9;
  state.counters["binding_call_ns"] = nothing / calls * 1e9;
  state.counters["bare_c_ns"] = bare / calls * 1e9;
  state.counters["ratio"] = get / nothing;
  state.counters["ratio_to_c"] = get / bare;
}
BENCHMARK(BM_GetHeightOverBindingCall);

}  // namespace

BENCHMARK_MAIN();
