// Footprints.AddFootprint on a 256-slot ring against copying its five arrays once, and the scene
// grid's UpdateMesh over 512 x 512 cells against a plain loop writing the same arrays, in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_timing.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "world/abstract_scene_grid.h"
#include "world/footprints.h"

namespace {

// Adds no behaviour of its own, so the benchmark times UpdateMesh as inherited.
class BenchGrid : public Halcyra::SceneGridOf<Halcyra::AbstractSceneCell> {
  ENGINE_OBJECT(BenchGrid, Halcyra::SceneGridOf<Halcyra::AbstractSceneCell>)
};

}  // namespace

// The unnamed namespace is closed above and reopened below so that this macro expands at global
// scope, where BenchGrid can still be named.
ENGINE_DEFINE_TYPE(BenchGrid, "Bench.BenchGrid")

namespace {

constexpr int kSlots = 256;
constexpr int kPrintsPerRound = 64;
constexpr int kGridSide = 512;

// The five arrays of the ring as a plain copy would move them.
struct RingArrays {
  // Each slot takes four vertices and six triangle indices, so 256 slots give 1,024 entries in
  // each vertex array and 1,536 indices.
  std::vector<engine::Vector3> vertices = std::vector<engine::Vector3>(kSlots * 4);
  std::vector<engine::Vector3> normals = std::vector<engine::Vector3>(kSlots * 4);
  std::vector<engine::Vector2> uv = std::vector<engine::Vector2>(kSlots * 4);
  std::vector<engine::Vector2> uv2 = std::vector<engine::Vector2>(kSlots * 4);
  std::vector<int> triangles = std::vector<int>(kSlots * 6);

  // Writes over the target's elements without resizing, so its arrays must be at least as long as
  // these. Default-constructed objects meet that.
  void CopyTo(RingArrays& target) const {
    std::copy(vertices.begin(), vertices.end(), target.vertices.begin());
    std::copy(normals.begin(), normals.end(), target.normals.begin());
    std::copy(uv.begin(), uv.end(), target.uv.begin());
    std::copy(uv2.begin(), uv2.end(), target.uv2.begin());
    std::copy(triangles.begin(), triangles.end(), target.triangles.begin());
  }
};

// `ratio` is one AddFootprint's time over one copy of the five arrays (goal: within 2).
void BM_AddFootprintOverArrayCopy(benchmark::State& state) {
  engine::Engine::Instance().Reset();
  Halcyra::Footprints* prints = engine::GameObject::Create("Prints")->AddComponent<Halcyra::Footprints>();
  RingArrays source;
  RingArrays target;
  double add = 0;
  double copy = 0;
  int step = 0;
  for (auto _ : state) {
    copy += bench_timing::SecondsOf([&] {
      for (int i = 0; i < kPrintsPerRound; ++i) source.CopyTo(target);
    });
    add += bench_timing::SecondsOf([&] {
      // step runs on across iterations, so after four rounds of 64 prints all 256 slots' worth has
      // been added and later calls go beyond the ring's capacity.
      for (int i = 0; i < kPrintsPerRound; ++i, ++step) {
        // The arguments vary with step: step 9 gives x = 9, index 1 and false, while step 97
        // starts again at x = 0.
        prints->AddFootprint({static_cast<float>(step % 97), 0, 0}, {0, 0, 1}, {1, 0, 0}, {0.3f, 0.6f},
                             step % 8, step % 2 == 0, 5.0f, 1.0f);
      }
    });
    benchmark::DoNotOptimize(target.triangles.data());
  }
  // Both sides do 64 operations per iteration, so one divisor serves both: 100 iterations make
  // 6,400 copies and 6,400 prints.
  const double rounds = static_cast<double>(state.iterations()) * kPrintsPerRound;
  state.counters["add_ns"] = add / rounds * 1e9;
  state.counters["copy_ns"] = copy / rounds * 1e9;
  state.counters["ratio"] = add / copy;
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_AddFootprintOverArrayCopy);

// The arrays UpdateMesh makes for each 64 x 64 block, written by a plain loop.
void WriteBlocksPlainly(const BenchGrid& grid) {
  // 512 / 64 is 8 each way, so 64 blocks. kGridSide must stay a multiple of 64, because the
  // division drops any remainder: 500 would give 7 x 7 blocks.
  const int blocks = (kGridSide / 64) * (kGridSide / 64);
  constexpr int cells = 64 * 64;
  for (int b = 0; b < blocks; ++b) {
    // The arrays are allocated afresh for every block, so allocation counts towards the plain time
    // too.
    std::vector<engine::Vector3> vertices(cells * 4);
    std::vector<int> triangles(cells * 6);
    std::vector<int> lines(cells * 8);
    std::vector<engine::Color32> colors(cells * 4, engine::Color32(128, 128, 128, 255));
    for (int cell = 0; cell < cells; ++cell) {
      // The index restarts at 0 in each block, so grid.cells must hold at least 4,096 cells before
      // the call.
      const Halcyra::AbstractSceneCell& c = grid.cells[static_cast<std::size_t>(cell)];
      // z advances with every cell and x after 64 of them: cell 130 lies at x = 1.0, z = 1.0, and
      // its vertices start at 520.
      const float x = static_cast<float>(cell / 64) * 0.5f;
      const float z = static_cast<float>(cell % 64) * 0.5f;
      vertices[cell * 4] = {x, c.heightLT, z};
      vertices[cell * 4 + 1] = {x + 0.5f, c.heightRT, z};
      vertices[cell * 4 + 2] = {x + 0.5f, c.heightRB, z + 0.5f};
      vertices[cell * 4 + 3] = {x, c.heightLB, z + 0.5f};
      const int v = cell * 4;
      // The two triangles share the diagonal from v to v + 2 and wind the same way round.
      const int quad[] = {v + 2, v + 1, v, v, v + 3, v + 2};
      std::copy(std::begin(quad), std::end(quad), triangles.begin() + cell * 6);
      // Index pairs for the four edges, with the last returning to v.
      const int outline[] = {v, v + 1, v + 1, v + 2, v + 2, v + 3, v + 3, v};
      std::copy(std::begin(outline), std::end(outline), lines.begin() + cell * 8);
    }
    std::vector<engine::Vector3> outlineVertices = vertices;
    // The arrays die at the end of the block; without these calls the compiler could drop the
    // writes being timed.
    benchmark::DoNotOptimize(vertices.data());
    benchmark::DoNotOptimize(outlineVertices.data());
    benchmark::DoNotOptimize(triangles.data());
    benchmark::DoNotOptimize(lines.data());
    benchmark::DoNotOptimize(colors.data());
  }
}

// `ratio` is UpdateMesh's time over the plain loop's (goal: within 3).
void BM_UpdateMeshOverPlainLoop(benchmark::State& state) {
  engine::Engine::Instance().Reset();
  BenchGrid* grid = engine::GameObject::Create("Grid")->AddComponent<BenchGrid>();
  // Both sides are set before Initialize and must match the kGridSide that WriteBlocksPlainly
  // uses, or the ratio compares different cell counts.
  grid->row = kGridSide;
  grid->column = kGridSide;
  grid->Initialize();
  double update = 0;
  double plain = 0;
  for (auto _ : state) {
    plain += bench_timing::SecondsOf([&] { WriteBlocksPlainly(*grid); });
    update += bench_timing::SecondsOf([&] { grid->UpdateMesh(); });
  }
  const double rounds = static_cast<double>(state.iterations());
  state.counters["update_ms"] = update / rounds * 1e3;
  state.counters["plain_ms"] = plain / rounds * 1e3;
  state.counters["ratio"] = update / plain;
  engine::Engine::Instance().Reset();
}
// The unit changes only the library's own time column; the counters are already scaled to
// milliseconds by hand.
BENCHMARK(BM_UpdateMeshOverPlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
