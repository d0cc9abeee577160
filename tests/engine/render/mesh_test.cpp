// The triangle mesh: its bounds follow its vertices, indices must name vertices, and a mesh asset's
// payload is a triangle list.
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/asset_decoders.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/math/vector3_near.h"

namespace engine {
namespace {

using MeshTest = engine_testing::EngineTest;

TEST_F(MeshTest, BoundsFollowTheVerticesAndBadTrianglesAreRefused) {
  Mesh mesh;
  mesh.set_vertices({{0, 0, 0}, {2, 1, 0}, {0, -1, 4}});
  // Each component is taken on its own, so neither corner of the bounds need be a vertex.
  engine_testing::ExpectNear(mesh.bounds().min(), {0, -1, 0});
  engine_testing::ExpectNear(mesh.bounds().max(), {2, 1, 4});
  mesh.set_triangles({0, 1, 2});

  // Three refused calls in a row: an index past the last vertex, a count that is no multiple of
  // three, and a vertex array too short for the triangles already set. Each leaves the mesh as it
  // was and logs one error, which makes the three counted below.
  mesh.set_triangles({0, 1, 3});
  mesh.set_triangles({0, 1});
  mesh.set_vertices({{0, 0, 0}});
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(mesh.vertices().size(), 3u);
  EXPECT_EQ(capture->messages(LogType::Error).size(), 3u);
  EXPECT_TRUE(capture->Contains("Mesh.triangles names vertex 3 of 3"));
}

TEST_F(MeshTest, PerVertexArraysMatchTheVerticesAndIndicesMayBeLines) {
  Mesh mesh("Quad");
  const std::vector<Vector3> corners = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  mesh.SetVertices(corners);
  EXPECT_EQ(mesh.bounds().size(), Vector3::zero) << "the Set forms leave the bounds to RecalculateBounds";
  mesh.RecalculateBounds();
  engine_testing::ExpectNear(mesh.bounds().max(), {1, 0, 1});
  const std::vector<Vector2> uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Channel 1 is read back as uv2, and channel 0, read as uv, stays empty.
  mesh.SetUVs(1, uv);
  mesh.SetColors(std::vector<Color32>(4, Color32(1, 2, 3, 4)));
  // Three normals for four vertices: the whole array is refused and the normals stay empty, not
  // partly filled.
  mesh.SetNormals(std::vector<Vector3>(3, Vector3::up));
  mesh.SetUVs(2, uv);
  EXPECT_EQ(mesh.uv2(), uv);
  EXPECT_TRUE(mesh.uv().empty());
  EXPECT_EQ(mesh.colors32().size(), 4u);
  EXPECT_TRUE(mesh.normals().empty());
  EXPECT_TRUE(capture->Contains("Mesh.normals needs one value a vertex: 3 for 4 vertices"));
  EXPECT_TRUE(capture->Contains("Mesh.SetUVs has channels 0 and 1, not 2"));

  // Four edges as pairs of indices, the last one closing the square from corner 3 to 0.
  const std::vector<int> outline = {0, 1, 1, 2, 2, 3, 3, 0};
  mesh.SetIndices(outline, MeshTopology::Lines);
  EXPECT_EQ(mesh.topology(), MeshTopology::Lines);
  EXPECT_EQ(mesh.indices(), outline);
  EXPECT_TRUE(mesh.triangles().empty()) << "a line mesh has no triangles to hit";
  mesh.SetIndices(std::vector<int>{0, 1, 2}, MeshTopology::Lines);
  EXPECT_TRUE(capture->Contains("Mesh.lines needs two indices a line, not 3"));
  // Shrinking is checked against line indices just as against triangles: with two vertices, index
  // 3 would point past the end, so the four stay.
  mesh.SetVertices(std::vector<Vector3>(2));
  EXPECT_EQ(mesh.vertices().size(), 4u) << "the lines name vertex 3";
  // Setting triangles replaces the lines and their topology together.
  mesh.SetTriangles(std::vector<int>{0, 1, 2});
  EXPECT_EQ(mesh.topology(), MeshTopology::Triangles);
}

TEST_F(MeshTest, AssetPayloadIsATriangleList) {
  // Decodes JSON text as a mesh payload. A refused payload gives a null result, which the checks
  // below read as false, and its reason in error.
  auto decode = [](const std::string& json, std::string& error) {
    auto bytes = std::make_shared<const std::string>(json);
    return DecodeAsset("Mesh", BundlePayload{bytes, *bytes}, "ground.mesh", &error);
  };
  std::string error;
  auto mesh = std::dynamic_pointer_cast<Mesh>(
      decode(R"({"vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [[0,2,1]]})", error));
  ASSERT_TRUE(mesh) << error;
  EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(AssetTypeOfTag("Mesh"), &Mesh::StaticType());

  // With a single vertex the one valid index is 0, hence "from 0 to 0". The path in the message
  // names the third index of the first triangle, counted from 0.
  EXPECT_FALSE(decode(R"({"vertices": [[0,0,0]], "triangles": [[0,0,1]]})", error));
  EXPECT_EQ(error, "ground.mesh: triangles[0][2]: a vertex index is a whole number from 0 to 0");
  EXPECT_FALSE(decode(R"({"vertices": [[0,0,"x"]], "triangles": []})", error));
  EXPECT_EQ(error, "ground.mesh: vertices[0]: a coordinate must be a finite number");
  EXPECT_FALSE(decode(R"({"triangles": []})", error));
  EXPECT_EQ(error, "ground.mesh: vertices: missing");
}

}  // namespace
}  // namespace engine
