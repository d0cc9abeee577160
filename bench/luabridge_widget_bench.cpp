// UIWidgetToLua.SetDepth and UILabelToLua.SetText called from Lua on 10,000 label handles per frame,
// against bare lua_CFunctions doing the same work (argument checks, pool lookup, the widget's setter)
// in the same run.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <chrono>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "luabind/class_registry.h"
#include "luabind/lua_state.h"
#include "luabridge/lua_object_pool.h"
#include "widgets/ui_label.h"
#include "widgets/ui_panel.h"

namespace {

// Fixture puts the component handles of all labels in a Lua table, and a script builds four frame
// functions from one loop, differing only in the setter they call. FacadeOverBare then runs a bare
// frame and a facade frame in turn on the same labels and adds up their times. Both sides pay for
// the same loop and table reads, so the difference between them lies in the setter call.
constexpr int kHandles = 10000;

// Gives callers a label that is never null: luaL_error leaves the C function instead of returning.
// A null from the pool and a component of another type end in the same error, as dynamic_cast
// gives null for both.
widgets::UILabel* LabelOf(lua_State* L) {
  const auto handle = static_cast<int32_t>(luaL_checkinteger(L, 1));
  auto* label = dynamic_cast<widgets::UILabel*>(BrumelFramework::LuaObjectPool::singleton().GetComponent(handle));
  if (!label) luaL_error(L, "no label for handle %d", handle);
  return label;
}

int BareSetDepth(lua_State* L) {
  widgets::UILabel* label = LabelOf(L);
  label->set_depth(static_cast<int32_t>(luaL_checkinteger(L, 2)));
  return 0;
}

int BareSetText(lua_State* L) {
  widgets::UILabel* label = LabelOf(L);
  size_t length = 0;
  const char* text = luaL_checklstring(L, 2, &length);
  // Built after the argument check, which may leave by a Lua error, so no string is alive at that
  // point. Passing the length keeps zero bytes inside the text.
  label->set_text(std::string(text, length));
  return 0;
}

class Fixture {
 public:
  Fixture() {
    engine::Engine::Instance().Reset();
    BrumelFramework::LuaObjectPool& pool = BrumelFramework::LuaObjectPool::singleton();
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->AddComponent<widgets::UIPanel>();
    state_.Publish(luabind::ClassRegistry::Instance());
    lua_State* L = state_.L();
    // The table stays on the stack through the whole loop, with room for every handle reserved,
    // and is taken off by lua_setglobal.
    lua_createtable(L, kHandles, 0);
    for (int i = 0; i < kHandles; ++i) {
      engine::GameObject* object = engine::GameObject::Create("Label");
      object->transform()->SetParent(panel->transform(), false);
      const int32_t handle = pool.addToPool(object, 0);
      // The table gets the component's handle, which LabelOf looks up; the object's handle serves
      // only to name the owner.
      lua_pushnumber(L, pool.AddComponent(handle, object->AddComponent<widgets::UILabel>()));
      // With the number on top, the table is at -2. The call pops the number, and i + 1 makes the
      // Lua array start at 1, so that #handles is 10,000.
      lua_rawseti(L, -2, i + 1);
    }
    lua_setglobal(L, "handles");
    lua_register(L, "BareSetDepth", BareSetDepth);
    lua_register(L, "BareSetText", BareSetText);
    // Needs the global table and both registered functions to exist, since it reads them as it
    // runs. Each frame function receives its value once and passes it to every setter call.
    state_.DoString(
        "local handles, n = handles, #handles\n"
        "local function Frame(set) return function(value) for i = 1, n do set(handles[i], value) end end end\n"
        "FacadeDepth = Frame(BrumelFramework.UIWidgetToLua.SetDepth)\n"
        "BareDepth = Frame(BareSetDepth)\n"
        "FacadeText = Frame(BrumelFramework.UILabelToLua.SetText)\n"
        "BareText = Frame(BareSetText)\n");
  }
  ~Fixture() {
    BrumelFramework::LuaObjectPool::Clear();
    engine::Engine::Instance().Reset();
  }

  // One frame of calls; each frame sets a value other than the last one's.
  template <class V>
  double Seconds(const char* frame, V first, V second) {
    // Looked up before the clock starts, so only the call itself is timed.
    const luabind::LuaFunction run = state_.GetFunction(frame);
    // The counter is shared by all frames of the fixture. With bare and facade in turn, frame 0
    // (bare) sets second, frame 1 (facade) sets first, and frame 2 (bare) sets second again, so
    // each frame finds the other value in the labels. A separate counter for each side would break
    // this.
    const bool odd = (frames_++ % 2) != 0;
    const auto start = std::chrono::steady_clock::now();
    run.Call(odd ? first : second);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  luabind::LuaState state_;
  long frames_ = 0;
};

// `ratio` is facade time over bare time per call (goal: within 2).
template <class V>
void FacadeOverBare(benchmark::State& state, const char* facade, const char* bare, V first, V second) {
  Fixture fixture;
  double bareSeconds = 0;
  double facadeSeconds = 0;
  for (auto _ : state) {
    bareSeconds += fixture.Seconds(bare, first, second);
    facadeSeconds += fixture.Seconds(facade, first, second);
  }
  const double calls = static_cast<double>(state.iterations()) * kHandles;
  state.counters["bare_ns"] = bareSeconds / calls * 1e9;
  state.counters["facade_ns"] = facadeSeconds / calls * 1e9;
  state.counters["ratio"] = facadeSeconds / bareSeconds;
}

void BM_SetDepthOverBare(benchmark::State& state) { FacadeOverBare(state, "FacadeDepth", "BareDepth", 1, 2); }
BENCHMARK(BM_SetDepthOverBare);

void BM_SetTextOverBare(benchmark::State& state) {
  FacadeOverBare(state, "FacadeText", "BareText", std::string("first text"), std::string("second text"));
}
BENCHMARK(BM_SetTextOverBare);

}  // namespace

BENCHMARK_MAIN();
