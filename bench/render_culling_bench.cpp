// Culling 10,000 registered renderers with two custom boxes each for one camera (the frustum planes,
// the hide pass and the restore after the render), against a bare loop of the same box-plane tests
// over the same boxes laid out in one array, in the same run. Allocations in the culled frames after
// the first are counted by replacing the global allocator.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench_allocation_count.h"
#include "bench_timing.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/geometry_utility.h"
#include "engine/render/renderer.h"
#include "foundation/geometry_utility_helper.h"
#include "render/culling_manager.h"
#include "render/halcyra_renderer.h"

namespace {

constexpr int kRenderers = 10000;

class Fixture {
 public:
  Fixture() {
    engine::Engine::Instance().Reset();
    camera_ = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    // Rows of renderers in front of the camera and behind it; every third has one box in view.
    for (int i = 0; i < kRenderers; ++i) {
      engine::GameObject* object = engine::GameObject::Create("rendered");
      object->AddComponent<engine::MeshRenderer>();
      const float x = static_cast<float>(i % 100 - 50);
      const float z = static_cast<float>(i / 100 + 1) * (i % 2 == 0 ? 1.0f : -1.0f);
      std::vector<engine::Bounds> boxes = {engine::Bounds({x, 0, z}, {1, 1, 1}),
                                           engine::Bounds({x, i % 3 == 0 ? 0.0f : 500.0f, -z}, {1, 1, 1})};
      boxes_.insert(boxes_.end(), boxes.begin(), boxes.end());
      object->AddComponent<Halcyra::HalcyraRenderer>()->SetCustomBounds(std::move(boxes));
    }
    Cull();
  }
  ~Fixture() { engine::Engine::Instance().Reset(); }

  // What a culling camera does around one render.
  void Cull() {
    Halcyra::GeometryUtilityHelper::ExtractPlanes(planes_, *camera_);
    Halcyra::CullingManager::Instance().CullingRenderers(planes_);
    culled_ = Halcyra::CullingManager::Instance().CulledRenderers().size();
    Halcyra::CullingManager::Instance().RestoreRenderers();
  }
  // The same tests: a pair is seen when either box is.
  void BareLoop() {
    Halcyra::GeometryUtilityHelper::ExtractPlanes(planes_, *camera_);
    std::size_t hidden = 0;
    for (std::size_t i = 0; i < boxes_.size(); i += 2) {
      if (!engine::GeometryUtility::TestPlanesAABB(planes_, boxes_[i]) &&
          !engine::GeometryUtility::TestPlanesAABB(planes_, boxes_[i + 1])) {
        ++hidden;
      }
    }
    benchmark::DoNotOptimize(hidden);
  }
  std::size_t culled() const { return culled_; }

 private:
  engine::Camera* camera_ = nullptr;
  std::array<engine::Plane, 6> planes_;
  std::vector<engine::Bounds> boxes_;
  std::size_t culled_ = 0;
};

// One culled frame and one bare loop per iteration; `ratio` is culling time over the bare loop's
// (goal: within 1.5), `allocs_per_frame` the allocations of a culled frame (goal: 0).
void BM_CullingOverBareLoop(benchmark::State& state) {
  Fixture fixture;
  double culling = 0;
  double bare = 0;
  long long allocated = 0;
  for (auto _ : state) {
    bare += bench_timing::SecondsOf([&] { fixture.BareLoop(); });
    const long long before = bench_allocations::Count();
    culling += bench_timing::SecondsOf([&] { fixture.Cull(); });
    allocated += bench_allocations::Count() - before;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["culling_us"] = culling / frames * 1e6;
  state.counters["bare_us"] = bare / frames * 1e6;
  state.counters["ratio"] = culling / bare;
  state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
  state.counters["culled"] = static_cast<double>(fixture.culled());
}
BENCHMARK(BM_CullingOverBareLoop);

}  // namespace

BENCHMARK_MAIN();
