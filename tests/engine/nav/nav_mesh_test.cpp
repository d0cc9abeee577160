// Navigation-mesh queries on small meshes made in C++: building and its faults, sampling, the
// closest edge, rays over the surface, paths with their statuses and corners, and the triangulation.
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine_fixture.h"
#include "engine/core/math/vector3_near.h"
#include "engine/nav/nav_test_meshes.h"

namespace engine {
namespace {

using engine_testing::ExpectNear;

// ASSERT_EQ leaves this function only, which keeps the loop from indexing past a shorter path. The
// calling test goes on.
void ExpectCorners(const NavMeshPath& path, const std::vector<Vector3>& corners) {
  ASSERT_EQ(path.corners().size(), corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) ExpectNear(path.corners()[i], corners[i], 1e-3f);
}

using NavMeshTest = nav_testing::CorridorTest;

TEST(NavMeshDataTest, RefusesMeshesItCannotWalk) {
  const std::vector<Vector3> three{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  struct Case {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::string fault;
  };
  // Each fault is looked for as a part of the message. Area is judged in x and z alone: the second
  // flat case has a height difference of 5, but its first two vertices coincide from above. In the
  // shared-edge case three triangles use the edge from vertex 0 to vertex 1, where two is the
  // limit.
  const std::vector<Case> cases{
      {three, {0, 1}, "the triangle indices number 2, not a multiple of three"},
      {three, {0, 1, 3}, "triangle 0 names vertex 3, but there are 3 vertices"},
      {three, {0, -1, 2}, "triangle 0 names vertex -1, but there are 3 vertices"},
      {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 2}, "has no area seen from above"},
      {{{0, 0, 0}, {0, 5, 0}, {1, 0, 0}}, {0, 1, 2}, "has no area seen from above"},
      {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 1, 1}},
       {0, 1, 2, 0, 1, 3, 0, 1, 4},
       "the edge from (0.000000, 0.000000, 0.000000) to (1.000000, 0.000000, 0.000000) is shared by more "
       "than two"},
      {{{0, 0, 0}, {1, std::numeric_limits<float>::infinity(), 0}, {0, 0, 1}},
       {0, 1, 2},
       "vertex 1 is not finite"},
  };
  for (const Case& c : cases) {
    try {
      NavMeshData data(c.vertices, c.indices);
      ADD_FAILURE() << "built a mesh that should fail with: " << c.fault;
    } catch (const std::invalid_argument& fault) {
      EXPECT_NE(std::string(fault.what()).find(c.fault), std::string::npos) << fault.what();
    }
  }
}

TEST(NavMeshDataTest, MergesEqualVerticesAndTurnsTrianglesOneWay) {
  // Two triangles given apart, one clockwise, meet along an edge of equal positions.
  NavMeshData data({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {0, 1, 2, 3, 5, 4});
  // Six vertices are given, but (0, 0, 0) and (1, 0, 1) appear twice, so four remain.
  EXPECT_EQ(data.vertices().size(), 4u);
  // Two triangles have six sides. The shared diagonal takes up two of them and four are left as
  // boundary.
  EXPECT_EQ(data.boundaryEdges().size(), 4u);
  // Neighbours are listed by side and -1 marks a boundary. The third side, from the last vertex
  // back to the first, is the diagonal shared with triangle 1.
  EXPECT_EQ(data.triangles()[0].neighbour, (std::array<int, 3>{-1, -1, 1}));
}

TEST_F(NavMeshTest, SamplingFindsTheNearestPointWithinTheDistance) {
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({1.5f, 5, 0.5f}, hit, 10));
  ExpectNear(hit.position, {1.5f, 0, 0.5f});
  EXPECT_NEAR(hit.distance, 5, 1e-4f);
  // The distance is measured in three dimensions: the surface lies 5 below the point, so a limit
  // of 4.9 is too short.
  EXPECT_FALSE(NavMesh::SamplePosition({1.5f, 5, 0.5f}, hit, 4.9f));
  ASSERT_TRUE(NavMesh::SamplePosition({-2, 0, 0.25f}, hit, 10));
  ExpectNear(hit.position, {0, 0, 0.25f});
  // An infinite limit is accepted. From x = 8 the island starts 2 away and the corridor ends 4
  // away.
  ASSERT_TRUE(NavMesh::SamplePosition({8, 0, 0.5f}, hit, std::numeric_limits<float>::infinity()));
  ExpectNear(hit.position, {10, 0, 0.5f});  // the island is nearer than the corridor
  EXPECT_FALSE(NavMesh::SamplePosition({100, 0, 100}, hit, 10));
}

TEST_F(NavMeshTest, ClosestEdgeGivesTheBoundaryPointAndItsInwardNormal) {
  NavMeshHit hit;
  // Sides shared by two triangles do not count: the diagonal of this square is only about 0.14
  // away, yet the answer is the outer edge at 0.3.
  ASSERT_TRUE(NavMesh::FindClosestEdge({1.5f, 0, 0.3f}, hit));
  ExpectNear(hit.position, {1.5f, 0, 0});
  ExpectNear(hit.normal, Vector3::forward);
  EXPECT_NEAR(hit.distance, 0.3f, 1e-4f);
  ASSERT_TRUE(NavMesh::FindClosestEdge({3.8f, 0, 2.5f}, hit));
  ExpectNear(hit.position, {4, 0, 2.5f});
  ExpectNear(hit.normal, Vector3::left);
  // Releasing the handles takes the meshes out of use, and with none left the query fails.
  // TearDown resets the same pointers again, which does nothing to empty ones.
  corridor.reset();
  island.reset();
  EXPECT_FALSE(NavMesh::FindClosestEdge({3.8f, 0, 2.5f}, hit));
}

TEST_F(NavMeshTest, RaysStopAtTheFirstBoundaryCrossing) {
  NavMeshHit hit;
  // The result is true when the ray is stopped. A clear ray returns false and still fills the hit
  // with its end, brought down to the surface.
  EXPECT_FALSE(NavMesh::Raycast({0.5f, 0, 0.5f}, {3.5f, 7, 0.5f}, hit)) << "heights never block";
  ExpectNear(hit.position, {3.5f, 0, 0.5f});

  ASSERT_TRUE(NavMesh::Raycast({0.5f, 0, 0.5f}, {0.5f, 0, 5}, hit));
  ExpectNear(hit.position, {0.5f, 0, 1});
  ExpectNear(hit.normal, Vector3::back);
  EXPECT_NEAR(hit.distance, 0.5f, 1e-4f);

  ASSERT_TRUE(NavMesh::Raycast({2.5f, 0, 0.5f}, {3.5f, 0, 3.5f}, hit)) << "cuts the inner corner";
  // The ray rises 3 in z for each 1 in x. It reaches z = 1 after 0.5, having moved 0.1667 in x, to
  // the left of the opening that starts at x = 3.
  ExpectNear(hit.position, {2.6666667f, 0, 1});

  ASSERT_TRUE(NavMesh::Raycast({0.5f, 0, -3}, {0.5f, 0, 0.5f}, hit)) << "from off the mesh";
  ExpectNear(hit.position, {0.5f, 0, -3});
  // The start is on no triangle, so no edge was hit and there is no normal to give.
  ExpectNear(hit.normal, Vector3::zero);

  ASSERT_TRUE(NavMesh::Raycast({1, 0, 0}, {2, 0, -1}, hit)) << "from a point on the boundary, outward";
  ExpectNear(hit.position, {1, 0, 0});
  ExpectNear(hit.normal, Vector3::forward);
  // Touching the boundary is not crossing it: a ray may run along an edge or end at a corner, and
  // only one that leaves the surface is stopped.
  EXPECT_FALSE(NavMesh::Raycast({1, 0, 0}, {3, 0, 0}, hit)) << "along the boundary";
  EXPECT_FALSE(NavMesh::Raycast({0.5f, 0, 0.5f}, {3, 0, 1}, hit)) << "through the vertex of the inner corner";
}

TEST_F(NavMeshTest, PathsPullTheStringAroundCornersAndReportTheirStatus) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {3.5f, 1, 3.5f}, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  // The height of 1 asked for at the end is dropped: the corners lie on the surface.
  ExpectCorners(path, {{0.5f, 0, 0.5f}, {3, 0, 1}, {3.5f, 0, 3.5f}});

  ASSERT_TRUE(NavMesh::CalculatePath({0.2f, 0, 0.5f}, {0.8f, 0, 0.5f}, path));
  // The line crosses the square's diagonal, but a crossing where the way does not bend adds no
  // corner.
  ExpectCorners(path, {{0.2f, 0, 0.5f}, {0.8f, 0, 0.5f}});

  // A partial path still returns true, so callers have to look at the status to tell whether the
  // end is reached.
  ASSERT_TRUE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {11.5f, 0, 0.5f}, path)) << "to the island";
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
  ExpectCorners(path, {{0.5f, 0, 0.5f}, {4, 0, 0.5f}});

  EXPECT_FALSE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {0.5f, 0, 3}, path)) << "the end lies on no triangle";
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
  // The path object still held the partial path. A failed search clears its corners as well as
  // marking it invalid.
  EXPECT_TRUE(path.corners().empty());
  EXPECT_FALSE(NavMesh::CalculatePath({0.5f, 3, 0.5f}, {3.5f, 0, 3.5f}, path))
      << "the start is too high above";
}

TEST_F(NavMeshTest, PathsZigZagThroughASerpentine) {
  // Rows along x joined at alternating ends: the way has to turn at each inner corner.
  std::vector<std::pair<int, int>> cells;
  // Rows at z = 0, 2 and 4, moved to x = 20 and beyond to stay clear of the corridor and the
  // island.
  for (int x = 0; x < 5; ++x) cells.insert(cells.end(), {{20 + x, 0}, {20 + x, 2}, {20 + x, 4}});
  // The links that join the rows: the first two at the right end, the last two at the left.
  cells.insert(cells.end(), {{24, 1}, {20, 3}});
  // The handle keeps the mesh in use and has to outlive the queries. It is released when the test
  // ends.
  auto serpentine = NavMesh::AddNavMeshData(nav_testing::Squares(cells));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({20.5f, 0, 0.5f}, {20.5f, 0, 4.5f}, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  // The turns are at both inner corners of the right link but only at the first one of the left:
  // from (21, 3) the straight line to the end passes z = 4 at x = 20.67, clear of the corner at x
  // = 21.
  ExpectCorners(path, {{20.5f, 0, 0.5f}, {24, 0, 1}, {24, 0, 2}, {21, 0, 3}, {20.5f, 0, 4.5f}});
}

TEST_F(NavMeshTest, TriangulationListsEveryMeshInUse) {
  NavMeshTriangulation all = NavMesh::CalculateTriangulation();
  // Seven squares in the corridor and two on the island, each with two triangles of three indices.
  EXPECT_EQ(all.indices.size(), (7u + 2u) * 6u);
  // Neighbouring squares share vertices: four in a row need 10 and each of the three above adds 2,
  // which makes 16. The island's two need 6.
  EXPECT_EQ(all.vertices.size(), 16u + 6u);
  for (int index : all.indices) EXPECT_LT(index, static_cast<int>(all.vertices.size()));
  island.reset();
  EXPECT_EQ(NavMesh::CalculateTriangulation().vertices.size(), 16u);
}

TEST_F(NavMeshTest, MovesSlideAlongTheBoundary) {
  Vector3 on;
  // A point 1.5 above the surface still counts as on it and is given back at surface height, while
  // 2.5 is too far.
  EXPECT_TRUE(NavMesh::OnMesh({0.5f, 1.5f, 0.5f}, &on));
  ExpectNear(on, {0.5f, 0, 0.5f});
  EXPECT_FALSE(NavMesh::OnMesh({0.5f, 2.5f, 0.5f}));
  // The part of the move that would leave through z = 1 is lost, and the part along the edge is
  // kept in full.
  ExpectNear(NavMesh::MoveAlongSurface({0.5f, 0, 0.5f}, {1, 0, 1}), {1.5f, 0, 1}, 1e-3f);
  // The 3 along y is ignored, so the result stays at the height of the surface.
  ExpectNear(NavMesh::MoveAlongSurface({0.5f, 0, 0.5f}, {0.5f, 3, 0.25f}), {1, 0, 0.75f});
  ExpectNear(NavMesh::MoveAlongSurface({0.5f, 0, -3}, {1, 0, 0}), {0.5f, 0, -3});  // off the mesh it stays
}

}  // namespace
}  // namespace engine
