// A published static function taking a handle and three numbers, against bare lua_CFunctions that do
// the same work (argument checks, handle lookup, three additions) in the same run: one with the Lua
// library's lenient checks (numeric strings pass, integers are not range-checked), one with the
// binding's strict ones (exact argument count, numbers only, integers finite and in range).
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <stdexcept>
#include <vector>

#include "bench_timing.h"
#include "luabind/class_registry.h"
#include "luabind/lua_state.h"

namespace {

struct Point {
  double x = 0, y = 0, z = 0;
};

std::vector<Point> points(16);

void Move(int handle, double x, double y, double z) {
  if (handle <= 0 || handle > static_cast<int>(points.size())) throw std::out_of_range("no such handle");
  Point& point = points[static_cast<std::size_t>(handle - 1)];
  point.x += x;
  point.y += y;
  point.z += z;
}

int BareMove(lua_State* L) {
  int handle = static_cast<int>(luaL_checkinteger(L, 1));
  double x = luaL_checknumber(L, 2);
  double y = luaL_checknumber(L, 3);
  double z = luaL_checknumber(L, 4);
  if (handle <= 0 || handle > static_cast<int>(points.size())) return luaL_error(L, "no such handle");
  Point& point = points[static_cast<std::size_t>(handle - 1)];
  point.x += x;
  point.y += y;
  point.z += z;
  return 0;
}

int StrictBareMove(lua_State* L) {
  if (lua_gettop(L) != 4) return luaL_error(L, "invalid arguments to method: Bench.Facade.Move");
  for (int i = 1; i <= 4; ++i) {
    if (lua_type(L, i) != LUA_TNUMBER) return luaL_error(L, "invalid arguments to method: Bench.Facade.Move");
  }
  double handle = lua_tonumber(L, 1);
  if (!(handle > -2147483649.0 && handle < 2147483648.0)) return luaL_error(L, "argument #1 is out of integer range");
  double x = lua_tonumber(L, 2);
  double y = lua_tonumber(L, 3);
  double z = lua_tonumber(L, 4);
  int index = static_cast<int>(handle);
  if (index <= 0 || index > static_cast<int>(points.size())) return luaL_error(L, "no such handle");
  Point& point = points[static_cast<std::size_t>(index - 1)];
  point.x += x;
  point.y += y;
  point.z += z;
  return 0;
}

constexpr int kCallsPerLoop = 10000;

class Fixture {
 public:
  Fixture() {
    registry_.StaticClass("Bench.Facade").Function("Move", &Move);
    state_.Publish(registry_);
    lua_register(state_.L(), "BareMove", BareMove);
    lua_register(state_.L(), "StrictBareMove", StrictBareMove);
    state_.DoString(
        "local bound, bare, strict = Bench.Facade.Move, BareMove, StrictBareMove\n"
        "function LoopBound(n) for i = 1, n do bound(3, 1.5, 2.5, i) end end\n"
        "function LoopBare(n) for i = 1, n do bare(3, 1.5, 2.5, i) end end\n"
        "function LoopStrictBare(n) for i = 1, n do strict(3, 1.5, 2.5, i) end end\n");
    bound_ = state_.GetFunction("LoopBound");
    bare_ = state_.GetFunction("LoopBare");
    strictBare_ = state_.GetFunction("LoopStrictBare");
  }

  void RunBound() const { bound_.Call(kCallsPerLoop); }
  void RunBare() const { bare_.Call(kCallsPerLoop); }
  void RunStrictBare() const { strictBare_.Call(kCallsPerLoop); }

 private:
  luabind::ClassRegistry registry_;
  luabind::LuaState state_;
  luabind::LuaFunction bound_;
  luabind::LuaFunction bare_;
  luabind::LuaFunction strictBare_;
};

void BM_BareCall(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) fixture.RunBare();
  state.SetItemsProcessed(state.iterations() * kCallsPerLoop);
}
BENCHMARK(BM_BareCall);

void BM_PublishedCall(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) fixture.RunBound();
  state.SetItemsProcessed(state.iterations() * kCallsPerLoop);
}
BENCHMARK(BM_PublishedCall);

// The loops alternately in each iteration; `ratio` is published time over lenient bare time (goal
// 1.5), `ratio_strict` over the time of the bare function with the binding's checks.
void BM_PublishedOverBare(benchmark::State& state) {
  Fixture fixture;
  double bare = 0;
  double strictBare = 0;
  double bound = 0;
  for (auto _ : state) {
    bare += bench_timing::SecondsOf([&] { fixture.RunBare(); });
    strictBare += bench_timing::SecondsOf([&] { fixture.RunStrictBare(); });
    bound += bench_timing::SecondsOf([&] { fixture.RunBound(); });
  }
  double calls = static_cast<double>(state.iterations()) * kCallsPerLoop;
  state.counters["bare_ns"] = bare / calls * 1e9;
  state.counters["strict_bare_ns"] = strictBare / calls * 1e9;
  state.counters["published_ns"] = bound / calls * 1e9;
  state.counters["ratio"] = bound / bare;
  state.counters["ratio_strict"] = bound / strictBare;
}
BENCHMARK(BM_PublishedOverBare);

}  // namespace

BENCHMARK_MAIN();
