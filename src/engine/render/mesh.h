#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/bounds.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

// A triangle mesh: vertex positions, triangle indices (three a triangle, each naming a vertex) and
// the box around the vertices. An asset (type "Mesh"); nothing draws it: renderers and particle shapes
// point at it, mesh colliders hit it.
class Mesh : public Object {
  ENGINE_OBJECT(Mesh, Object)

  Mesh() = default;
  explicit Mesh(std::string meshName) : Object(std::move(meshName)) {}

  const std::vector<Vector3>& vertices() const { return vertices_; }
  // Replaces the vertices and makes the bounds anew. Fewer vertices than the triangles name is
  // refused with a console error, and the mesh stays as it was.
  void set_vertices(std::vector<Vector3> vertices);
  const std::vector<int>& triangles() const { return triangles_; }
  // A count that is not a multiple of three, or an index naming no vertex, is refused with a console
  // error, and the mesh stays as it was.
  void set_triangles(std::vector<int> triangles);
  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // Goes up with every change, so that what is made from the mesh knows when to make it again.
  std::uint64_t version() const { return version_; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  Bounds bounds_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
