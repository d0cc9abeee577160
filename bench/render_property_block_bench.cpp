// A property-block set with activation from Lua (Vesk.RendererMaterialPropertyBlockToLua.SetFloat
// on a block whose renderer then holds the new block), against the binding layer's call of a
// published no-op with the same arguments, and against a bare lua_CFunction that does nothing.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <string>

#include "bench_timing.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "luabind/class_registry.h"
#include "luabind/lua_state.h"
#include "luabridge/lua_object_pool.h"
#include "render/renderer_material_property_block.h"

namespace {

constexpr int kCallsPerLoop = 10000;

void NoOp(int32_t, int32_t, float) {}

int BareNoOp(lua_State*) { return 0; }

class Fixture {
 public:
  Fixture() {
    engine::Engine::Instance().Reset();
    BrumelFramework::LuaObjectPool::Clear();
    engine::GameObject* object = engine::GameObject::Create("model");
    object->AddComponent<engine::MeshRenderer>();
    auto* block = object->AddComponent<Vitrel::RendererMaterialPropertyBlock>();
    auto& pool = BrumelFramework::LuaObjectPool::singleton();
    const int32_t comHandle = pool.AddComponent(pool.addToPool(object, 0), block);
    registry_.StaticClass("Bench.Block").Function("SetFloat", &NoOp);
    state_.Publish(luabind::ClassRegistry::Instance());
    state_.Publish(registry_);
    lua_register(state_.L(), "BareNoOp", BareNoOp);
    state_.DoString("local handle = " + std::to_string(comHandle) +
                    "\n"
                    "local id = Vitrel.ShaderPropertyIds.Get('_Glow')\n"
                    "local set, noop, bare = Vesk.RendererMaterialPropertyBlockToLua.SetFloat, "
                    "Bench.Block.SetFloat, BareNoOp\n"
                    "function LoopSet(n) for i = 1, n do set(handle, id, i) end end\n"
                    "function LoopNoOp(n) for i = 1, n do noop(handle, id, i) end end\n"
                    "function LoopBare(n) for i = 1, n do bare(handle, id, i) end end\n");
    set_ = state_.GetFunction("LoopSet");
    noop_ = state_.GetFunction("LoopNoOp");
    bare_ = state_.GetFunction("LoopBare");
  }
  ~Fixture() {
    BrumelFramework::LuaObjectPool::Clear();
    engine::Engine::Instance().Reset();
  }

  void RunSet() const { set_.Call(kCallsPerLoop); }
  void RunNoOp() const { noop_.Call(kCallsPerLoop); }
  void RunBare() const { bare_.Call(kCallsPerLoop); }

 private:
  luabind::ClassRegistry registry_;
  luabind::LuaState state_;
  luabind::LuaFunction set_;
  luabind::LuaFunction noop_;
  luabind::LuaFunction bare_;
};

// The loops alternately in each iteration; `ratio` is the set's time over the published no-op's
// (goal: within 2), `ratio_to_c` over the bare C function's.
void BM_SetFloatOverBindingCall(benchmark::State& state) {
  Fixture fixture;
  double set = 0;
  double noop = 0;
  double bare = 0;
  for (auto _ : state) {
    noop += bench_timing::SecondsOf([&] { fixture.RunNoOp(); });
    bare += bench_timing::SecondsOf([&] { fixture.RunBare(); });
    set += bench_timing::SecondsOf([&] { fixture.RunSet(); });
  }
  const double calls = static_cast<double>(state.iterations()) * kCallsPerLoop;
  state.counters["set_ns"] = set / calls * 1e9;
  state.counters["binding_call_ns"] = noop / calls * 1e9;
  state.counters["bare_c_ns"] = bare / calls * 1e9;
  state.counters["ratio"] = set / noop;
  state.counters["ratio_to_c"] = set / bare;
}
BENCHMARK(BM_SetFloatOverBindingCall);

}  // namespace

BENCHMARK_MAIN();
