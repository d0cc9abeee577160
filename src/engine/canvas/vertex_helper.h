#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {

struct UIVertex {
  Vector3 position;
  Vector2 uv0;
  Color color = Color::white;
};

// A graphic's mesh as the canvas builds it: vertices and triangles.
struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<int> indices;
};

// The mesh of one graphic while it is built and while its mesh effects change it. Graphics add quads
// (lower left, upper left, upper right, lower right: triangles 0-1-2 and 2-3-0); effects read and write
// vertices one by one, or take the mesh as a triangle list (six vertices a quad: lower left, upper left,
// upper right, upper right, lower right, lower left), change it, clear the mesh and add the list back.
class VertexHelper {
 public:
  void Clear();
  int currentVertCount() const { return static_cast<int>(mesh_.vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(mesh_.indices.size()); }

  void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = mesh_.vertices.at(index); }
  void SetUIVertex(const UIVertex& vertex, int index) { mesh_.vertices.at(index) = vertex; }

  void AddVert(const UIVertex& vertex) { mesh_.vertices.push_back(vertex); }
  void AddTriangle(int first, int second, int third);
  void AddUIVertexQuad(const UIVertex (&quad)[4]);
  // Appends the triangles of a list (three vertices each, a trailing remainder ignored).
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
  // The mesh as a triangle list, replacing what the list held.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;
  // Clears the mesh and makes it the triangle list (a trailing remainder dropped), taking its storage.
  void ReplaceWithTriangleStream(std::vector<UIVertex>&& stream);

  const UIMesh& mesh() const { return mesh_; }
  UIMesh TakeMesh() { return std::move(mesh_); }

 private:
  UIMesh mesh_;
};

}  // namespace engine
