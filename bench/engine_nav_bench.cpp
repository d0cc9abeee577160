// NavMesh::CalculatePath across a 10,000-triangle grid mesh, per path, against a plain breadth-first
// walk over the same triangle adjacency between the same triangles, in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"

namespace {

// Builds one flat grid mesh and times two searches over it between the same 200 pairs of points. A
// Fixture registers the mesh with NavMesh, draws the endpoints from a fixed seed and owns the
// buffers both searches reuse. RunPaths asks the engine for each path, while RunWalks searches the
// triangle adjacency directly, finding its start and goal with TriangleAt. That lookup depends on
// the order in which Grid lists its triangles, so the two must change together.
constexpr int kColumns = 100;  // squares along x
constexpr int kRows = 50;      // squares along z: 5,000 squares, 10,000 triangles
constexpr int kPaths = 200;

std::shared_ptr<const engine::NavMeshData> Grid() {
  std::vector<engine::Vector3> vertices;
  std::vector<int> indices;
  for (int z = 0; z <= kRows; ++z)
    for (int x = 0; x <= kColumns; ++x)
      vertices.push_back({static_cast<float>(x), 0.0f, static_cast<float>(z)});
  // Vertices run row by row with kColumns + 1 to a row, as the loops above push them: vertex(3, 5)
  // is 5 * 101 + 3 = 508.
  auto vertex = [](int x, int z) { return z * (kColumns + 1) + x; };
  for (int z = 0; z < kRows; ++z) {
    for (int x = 0; x < kColumns; ++x) {
      // Both triangles share the diagonal from (x, z) to (x + 1, z + 1). The half on the larger-x
      // side comes first, so it gets the even number.
      indices.insert(indices.end(), {vertex(x, z), vertex(x + 1, z), vertex(x + 1, z + 1)});
      indices.insert(indices.end(), {vertex(x, z), vertex(x + 1, z + 1), vertex(x, z + 1)});
    }
  }
  return std::make_shared<const engine::NavMeshData>(vertices, indices);
}

// The triangle of a grid square's lower-right half holding a point inside it.
int TriangleAt(engine::Vector3 point) {
  // Truncation gives the square because coordinates are never negative here. For (3.2, 0, 5.7) the
  // square is x 3, z 5; 0.7 > 0.2 picks the second half, so the result is (5 * 100 + 3) * 2 + 1 =
  // 1007.
  const int x = static_cast<int>(point.x), z = static_cast<int>(point.z);
  const bool upper = point.z - static_cast<float>(z) > point.x - static_cast<float>(x);
  return (z * kColumns + x) * 2 + (upper ? 1 : 0);
}

class Fixture {
 public:
  Fixture() : data_(Grid()), inUse_(engine::NavMesh::AddNavMeshData(data_)) {
    // The fixed seed gives every Fixture the same endpoints, so the separate benchmarks search the
    // same pairs.
    std::mt19937 random(24);
    std::uniform_real_distribution<float> x(0.1f, kColumns - 0.1f), z(0.1f, kRows - 0.1f);
    for (int i = 0; i < kPaths; ++i)
      ends_.push_back({{x(random), 0.0f, z(random)}, {x(random), 0.0f, z(random)}});
    seen_.resize(data_->triangles().size());
    // A triangle enters the queue at most once per walk, so this capacity suffices and no walk
    // allocates while timed.
    queue_.reserve(data_->triangles().size());
  }

  std::size_t RunPaths() {
    std::size_t corners = 0;
    for (const auto& [from, to] : ends_) {
      engine::NavMesh::CalculatePath(from, to, path_);
      corners += path_.corners().size();
    }
    return corners;
  }

  // Breadth first from the start's triangle until the end's.
  std::size_t RunWalks() {
    std::size_t visited = 0;
    for (const auto& [from, to] : ends_) {
      const int start = TriangleAt(from), goal = TriangleAt(to);
      std::fill(seen_.begin(), seen_.end(), false);
      queue_.clear();
      queue_.push_back(start);
      seen_[start] = true;
      // The head index moves on instead of popping, so the queue keeps every triangle reached and
      // its size is the count added below.
      for (std::size_t head = 0; head < queue_.size(); ++head) {
        const int t = queue_[head];
        if (t == goal) break;
        for (int next : data_->triangles()[t].neighbour) {
          // A negative neighbour means no triangle across that edge. Marking on entry to the
          // queue, not on leaving it, prevents duplicates.
          if (next < 0 || seen_[next]) continue;
          seen_[next] = true;
          queue_.push_back(next);
        }
      }
      visited += queue_.size();
    }
    return visited;
  }

 private:
  std::shared_ptr<const engine::NavMeshData> data_;
  // Initialised from data_, so it must stay declared after it.
  std::shared_ptr<void> inUse_;
  std::vector<std::pair<engine::Vector3, engine::Vector3>> ends_;
  engine::NavMeshPath path_;
  std::vector<bool> seen_;
  std::vector<int> queue_;
};

template <class Run>
double Seconds(Run run) {
  auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(run());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BreadthFirstWalk(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) benchmark::DoNotOptimize(fixture.RunWalks());
  state.SetItemsProcessed(state.iterations() * kPaths);
}
BENCHMARK(BM_BreadthFirstWalk)->Unit(benchmark::kMillisecond);

void BM_CalculatePath(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) benchmark::DoNotOptimize(fixture.RunPaths());
  state.SetItemsProcessed(state.iterations() * kPaths);
}
BENCHMARK(BM_CalculatePath)->Unit(benchmark::kMillisecond);

// The paths of each per iteration; `ratio` is path time over walk time (goal: within 4).
void BM_PathOverWalk(benchmark::State& state) {
  Fixture fixture;
  double walks = 0;
  double paths = 0;
  for (auto _ : state) {
    // Alternating the two within an iteration spreads any drift in machine speed over both totals.
    walks += Seconds([&] { return fixture.RunWalks(); });
    paths += Seconds([&] { return fixture.RunPaths(); });
  }
  const double count = static_cast<double>(state.iterations()) * kPaths;
  // Seconds over all iterations become microseconds per path: 0.004 s for one iteration of 200
  // paths is 20.
  state.counters["walk_us"] = walks / count * 1e6;
  state.counters["path_us"] = paths / count * 1e6;
  state.counters["ratio"] = paths / walks;
}
BENCHMARK(BM_PathOverWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
