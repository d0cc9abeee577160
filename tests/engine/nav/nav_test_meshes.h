#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine_fixture.h"
#include "engine/core/math/vector3.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"

namespace nav_testing {

// A flat mesh at height y of unit squares, one per (x, z) cell given, two triangles each, sharing
// the vertices of neighbouring squares.
inline std::shared_ptr<const engine::NavMeshData> Squares(const std::vector<std::pair<int, int>>& cells,
                                                          float y = 0.0f) {
  std::vector<engine::Vector3> vertices;
  std::vector<int> indices;
  std::map<std::pair<int, int>, int> made;
  auto vertex = [&](int x, int z) {
    auto [found, added] = made.try_emplace({x, z}, static_cast<int>(vertices.size()));
    if (added) vertices.push_back({static_cast<float>(x), y, static_cast<float>(z)});
    return found->second;
  };
  for (auto [x, z] : cells) {
    const int a = vertex(x, z), b = vertex(x + 1, z), c = vertex(x + 1, z + 1), d = vertex(x, z + 1);
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }
  return std::make_shared<const engine::NavMeshData>(vertices, indices);
}

// An L: a corridor along x from (0, 0) to (4, 1), then up z from (3, 1) to (4, 4).
inline std::shared_ptr<const engine::NavMeshData> Corridor() {
  return Squares({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}});
}

// A fresh engine with the corridor and an island, two squares from (10, 0) to (12, 1), in use.
class CorridorTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    corridor = engine::NavMesh::AddNavMeshData(Corridor());
    island = engine::NavMesh::AddNavMeshData(Squares({{10, 0}, {11, 0}}));
  }
  void TearDown() override {
    corridor.reset();
    island.reset();
    EngineTest::TearDown();
  }

  std::shared_ptr<void> corridor, island;
};

}  // namespace nav_testing
