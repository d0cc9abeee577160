#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math/bounds.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

// How a mesh's indices join its vertices; the numbers are the engine's.
enum class MeshTopology { Triangles = 0, Lines = 3 };

// A mesh: vertex positions with optional per-vertex normals, two texture coordinate sets and byte
// colours, indices joining the vertices into triangles (three an item) or lines (two), and the box
// around the vertices. An asset (type "Mesh"); nothing draws it: renderers, mesh filters and
// particle shapes point at it, mesh colliders hit its triangles.
//
// The Set... forms copy into the storage the mesh already has, so a mesh rewritten every frame
// allocates nothing once its arrays have their size; they leave the bounds to RecalculateBounds.
class Mesh : public Object {
  ENGINE_OBJECT(Mesh, Object)

  Mesh() = default;
  explicit Mesh(std::string meshName) : Object(std::move(meshName)) {}

  const std::vector<Vector3>& vertices() const { return vertices_; }
  // Replaces the vertices and makes the bounds anew. Fewer vertices than the indices name is
  // refused with a console error, and the mesh stays as it was.
  void set_vertices(std::vector<Vector3> vertices);
  // The same check; the bounds stay as they were.
  void SetVertices(std::span<const Vector3> vertices);

  // The per-vertex arrays below are empty or as long as the vertices; another length is refused with
  // a console error, and the array stays as it was.
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::span<const Vector3> normals);
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Vector2>& uv2() const { return uv2_; }
  // Channel 0 is uv, 1 is uv2; any other channel is refused with a console error.
  void SetUVs(int channel, std::span<const Vector2> uvs);
  const std::vector<Color32>& colors32() const { return colors32_; }
  void SetColors(std::span<const Color32> colors);

  // The indices of triangle topology; empty while the mesh is made of lines.
  const std::vector<int>& triangles() const;
  // A count that is not a multiple of three, or an index naming no vertex, is refused with a console
  // error, and the mesh stays as it was.
  void set_triangles(std::vector<int> triangles);
  void SetTriangles(std::span<const int> triangles) { SetIndices(triangles, MeshTopology::Triangles); }
  // Indices of either topology (a multiple of three or of two), checked as set_triangles does.
  void SetIndices(std::span<const int> indices, MeshTopology topology);
  const std::vector<int>& indices() const { return indices_; }
  MeshTopology topology() const { return topology_; }

  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // Goes up with every change, so that what is made from the mesh knows when to make it again.
  std::uint64_t version() const { return version_; }

 private:
  bool VerticesCover(std::size_t count) const;
  // True when the indices suit the topology and name vertices; `maxIndex` is then the highest.
  bool IndicesFit(std::span<const int> indices, MeshTopology topology, int& maxIndex) const;
  template <class T>
  void SetPerVertex(std::vector<T>& target, std::span<const T> values, const char* what);

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Vector2> uv2_;
  std::vector<Color32> colors32_;
  std::vector<int> indices_;
  int maxIndex_ = -1;
  MeshTopology topology_ = MeshTopology::Triangles;
  Bounds bounds_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
