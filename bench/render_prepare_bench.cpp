// 1,000 HalcyraRenderers prepared for one camera per frame (the step a camera runs before it draws
// each one: effect managers, one variant lookup per material, the hand-over to the engine renderer),
// against 1,000 lookups in a plain hash map in the same run. Allocations in the prepared frames
// after the first are counted by replacing the global allocator.
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "bench_allocation_count.h"
#include "bench_timing.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "render/halcyra_renderer.h"

namespace {

constexpr int kRenderers = 1000;
constexpr int kSources = 16;

class Fixture {
 public:
  Fixture() {
    engine::Engine::Instance().Reset();
    engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    for (int i = 0; i < kSources; ++i) {
      sources_.push_back(std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Bench/Lit")));
    }
    for (int i = 0; i < kRenderers; ++i) {
      engine::GameObject* object = engine::GameObject::Create("rendered");
      object->SetActive(false);
      object->AddComponent<engine::MeshRenderer>();
      auto* wrapper = object->AddComponent<Halcyra::HalcyraRenderer>();
      wrapper->set_Materials({sources_[i % kSources], sources_[(i + 3) % kSources]});
      wrapper->renderQueue = i % 2 == 0 ? -1 : 2450;
      wrapper->SetKeyword(i % 4);
      object->SetActive(true);
      renderers_.push_back(wrapper);
      lookup_.emplace(object->GetInstanceID(), wrapper);
      keys_.push_back(object->GetInstanceID());
    }
    Prepare();
  }
  ~Fixture() { engine::Engine::Instance().Reset(); }

  void Prepare() const {
    for (Halcyra::HalcyraRenderer* renderer : renderers_) {
      static_cast<engine::WillRenderHook*>(renderer)->OnWillRenderObject();
    }
  }
  void Lookups() const {
    for (int key : keys_) benchmark::DoNotOptimize(lookup_.find(key)->second);
  }

 private:
  std::vector<std::shared_ptr<engine::Material>> sources_;
  std::vector<Halcyra::HalcyraRenderer*> renderers_;
  std::unordered_map<int, Halcyra::HalcyraRenderer*> lookup_;
  std::vector<int> keys_;
};

// One prepared frame and one pass of lookups per iteration; `ratio` is prepare time over lookup
// time (goal: within 3), `allocs_per_frame` the allocations of a prepared frame (goal: 0).
void BM_PrepareOverLookups(benchmark::State& state) {
  Fixture fixture;
  double prepare = 0;
  double lookups = 0;
  long long allocated = 0;
  for (auto _ : state) {
    lookups += bench_timing::SecondsOf([&] { fixture.Lookups(); });
    const long long before = bench_allocations::Count();
    prepare += bench_timing::SecondsOf([&] { fixture.Prepare(); });
    allocated += bench_allocations::Count() - before;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["prepare_us"] = prepare / frames * 1e6;
  state.counters["lookups_us"] = lookups / frames * 1e6;
  state.counters["ratio"] = prepare / lookups;
  state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
}
BENCHMARK(BM_PrepareOverLookups);

// The whole frame's camera render of the same renderers, frame log included, for scale.
void BM_CameraRenderFrame(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) engine::Engine::Instance().Step(0.02);
  state.SetItemsProcessed(state.iterations() * kRenderers);
}
BENCHMARK(BM_CameraRenderFrame);

}  // namespace

BENCHMARK_MAIN();
