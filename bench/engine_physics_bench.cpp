// 10,000 rays against 1,000 boxes through Physics::Raycast, against a bare ray-box slab test over the
// same boxes in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"

namespace {

// Fills the engine with random box colliders and keeps a plain min/max copy of each, then casts
// one set of rays against both. RunPhysics goes through Physics::Raycast and RunBare tests each
// ray against each copied box. Both stop at distance 200 and return a hit count, which the
// benchmarks pass to DoNotOptimize so that the work is kept. The Fixture resets the shared engine
// when it is built and again when it is destroyed, so only one should be alive at a time.
constexpr int kBoxes = 1000;
constexpr int kRays = 10000;

struct Box {
  engine::Vector3 min, max;
};

class Fixture {
 public:
  Fixture() {
    engine::Engine::Instance().Reset();
    // A fixed seed repeats the same boxes and rays in every Fixture, which keeps the separate
    // benchmarks comparable.
    std::mt19937 random(24);
    std::uniform_real_distribution<float> place(-50.0f, 50.0f), extent(0.5f, 3.0f), unit(-1.0f, 1.0f);
    for (int i = 0; i < kBoxes; ++i) {
      const engine::Vector3 center{place(random), place(random), place(random)};
      const engine::Vector3 size{extent(random), extent(random), extent(random)};
      auto* collider = engine::GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
      collider->transform()->set_position(center);
      collider->size = size;
      // The copy must describe the same box as the collider: a center of 10 and a size of 3 on one
      // axis give 8.5 to 11.5.
      boxes_.push_back({center - size * 0.5f, center + size * 0.5f});
    }
    for (int i = 0; i < kRays; ++i) {
      rays_.emplace_back(engine::Vector3(place(random), place(random), place(random)),
                         engine::Vector3(unit(random), unit(random), unit(random)));
    }
  }
  ~Fixture() { engine::Engine::Instance().Reset(); }

  int RunPhysics() const {
    int hits = 0;
    engine::RaycastHit hit;
    // The limit of 200 must match the starting value of nearest in RunBare, or the two would do
    // different work.
    for (const engine::Ray& ray : rays_) hits += engine::Physics::Raycast(ray, hit, 200.0f) ? 1 : 0;
    return hits;
  }

  // The nearest box each ray meets within the distance, by the slab test alone: the inverse direction
  // made once a ray, each axis by hand.
  int RunBare() const {
    int hits = 0;
    for (const engine::Ray& ray : rays_) {
      const engine::Vector3 o = ray.origin;
      const engine::Vector3 inverse{1.0f / ray.direction.x, 1.0f / ray.direction.y, 1.0f / ray.direction.z};
      float nearest = 200.0f;
      bool hit = false;
      for (const Box& box : boxes_) {
        // Distances at which the ray crosses the two x planes. With origin 0, direction 0.5 and a
        // box from 4 to 6, the inverse is 2 and the crossings are 8 and 12. A negative direction
        // swaps their order, hence the min and max below.
        const float x1 = (box.min.x - o.x) * inverse.x, x2 = (box.max.x - o.x) * inverse.x;
        const float y1 = (box.min.y - o.y) * inverse.y, y2 = (box.max.y - o.y) * inverse.y;
        const float z1 = (box.min.z - o.z) * inverse.z, z2 = (box.max.z - o.z) * inverse.z;
        // The ray is inside the box only once it has entered all three slabs, so the latest entry
        // counts, and only until the earliest exit.
        const float enter = std::max({std::min(x1, x2), std::min(y1, y2), std::min(z1, z2)});
        const float leave = std::min({std::max(x1, x2), std::max(y1, y2), std::max(z1, z2)});
        // The three tests reject a ray that misses the box, a box wholly behind the origin, and a
        // box farther than the best so far.
        if (enter <= leave && leave >= 0.0f && enter <= nearest) {
          // An origin inside the box gives a negative entry, which counts as distance 0.
          nearest = std::max(enter, 0.0f);
          hit = true;
        }
      }
      hits += hit ? 1 : 0;
    }
    return hits;
  }

 private:
  std::vector<Box> boxes_;
  std::vector<engine::Ray> rays_;
};

template <class Run>
double Seconds(Run run) {
  auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(run());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BareSlabs(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) benchmark::DoNotOptimize(fixture.RunBare());
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_BareSlabs)->Unit(benchmark::kMillisecond);

void BM_PhysicsRaycast(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) benchmark::DoNotOptimize(fixture.RunPhysics());
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_PhysicsRaycast)->Unit(benchmark::kMillisecond);

// The rays of each per iteration; `ratio` is ray-cast time over slab time (goal: within 1.5).
void BM_RaycastOverSlabs(benchmark::State& state) {
  Fixture fixture;
  double bare = 0;
  double physics = 0;
  for (auto _ : state) {
    // Both run over the same fixture in each iteration, so a slow spell of the machine weighs on
    // both sides of the ratio.
    bare += Seconds([&] { return fixture.RunBare(); });
    physics += Seconds([&] { return fixture.RunPhysics(); });
  }
  const double rays = static_cast<double>(state.iterations()) * kRays;
  // Total seconds become microseconds per ray: 0.02 s for one iteration of 10,000 rays is 2.
  state.counters["bare_us"] = bare / rays * 1e6;
  state.counters["raycast_us"] = physics / rays * 1e6;
  state.counters["ratio"] = physics / bare;
}
BENCHMARK(BM_RaycastOverSlabs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
