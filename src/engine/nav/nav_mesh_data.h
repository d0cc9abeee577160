#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math/vector3.h"

namespace engine {

// One walkable surface: triangles over shared vertices, with the adjacency the navigation queries
// walk. Made once from vertices and triangle indices and never changed. Vertices at the same position
// are merged, so triangles that meet there share their edges; each triangle is kept counter-clockwise
// seen from above (x right, z forward), whatever its winding in the source.
class NavMeshData {
 public:
  struct Triangle {
    std::array<int, 3> vertex;
    // The triangle across edge k (vertex k to vertex k + 1), or -1 where the edge bounds the mesh.
    std::array<int, 3> neighbour;
  };
  // An edge that bounds the mesh: edge `edge` of triangle `triangle`.
  struct BoundaryEdge {
    int triangle;
    int edge;
  };

  // Throws std::invalid_argument naming the fault: a count of indices that is not a multiple of
  // three, an index naming no vertex, a vertex that is not finite, a triangle without area seen from
  // above, or an edge shared by more than two triangles.
  NavMeshData(const std::vector<Vector3>& vertices, const std::vector<int>& indices);

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Triangle>& triangles() const { return triangles_; }
  int triangleCount() const { return static_cast<int>(triangles_.size()); }
  const std::vector<BoundaryEdge>& boundaryEdges() const { return boundary_; }
  // Corner k (0 to 2, or 3 for 0 again) of a triangle.
  Vector3 Corner(int triangle, int k) const { return vertices_[triangles_[triangle].vertex[k % 3]]; }

  // Calls visit(triangle) for the triangles whose box seen from above may come near the point, the
  // nearer ones first and each once. visit returns the horizontal distance still of interest; the
  // walk stops once every triangle left lies farther than that.
  template <class Visit>
  void VisitNear(Vector3 point, Visit&& visit) const;
  // Calls visit(triangle) for the triangles whose box seen from above may hold the point.
  template <class Visit>
  void VisitUnder(Vector3 point, Visit&& visit) const;

 private:
  void Weld(const std::vector<Vector3>& vertices, const std::vector<int>& indices);
  void Link();
  void BuildGrid();
  int CellIndex(int column, int row) const { return row * columns_ + column; }
  template <class Visit>
  void VisitCell(int column, int row, Visit& visit) const;

  std::vector<Vector3> vertices_;
  std::vector<Triangle> triangles_;
  std::vector<BoundaryEdge> boundary_;

  // A grid seen from above; each cell lists the triangles whose box overlaps it.
  float originX_ = 0.0f, originZ_ = 0.0f, cellSize_ = 1.0f;
  int columns_ = 0, rows_ = 0;
  std::vector<int> cellStart_;  // cell i lists cellTriangles_[cellStart_[i] .. cellStart_[i + 1])
  std::vector<int> cellTriangles_;
  // Marks of the triangles a walk has visited, so each is visited once.
  mutable std::vector<std::uint32_t> visitMarks_;
  mutable std::uint32_t visitMark_ = 0;
};

template <class Visit>
void NavMeshData::VisitCell(int column, int row, Visit& visit) const {
  const int cell = CellIndex(column, row);
  for (int i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
    const int triangle = cellTriangles_[i];
    if (visitMarks_[triangle] == visitMark_) continue;
    visitMarks_[triangle] = visitMark_;
    visit(triangle);
  }
}

template <class Visit>
void NavMeshData::VisitNear(Vector3 point, Visit&& visit) const {
  if (triangles_.empty()) return;
  if (++visitMark_ == 0) {
    std::fill(visitMarks_.begin(), visitMarks_.end(), 0u);
    visitMark_ = 1;
  }
  auto clampCell = [](float at, int count) {
    if (!(at >= 0.0f)) return 0;
    return at >= static_cast<float>(count) ? count - 1 : static_cast<int>(at);
  };
  const int column = clampCell((point.x - originX_) / cellSize_, columns_);
  const int row = clampCell((point.z - originZ_) / cellSize_, rows_);
  float reach = std::numeric_limits<float>::infinity();
  auto visitAndBound = [&](int triangle) { reach = visit(triangle); };
  // Rings of cells around the point's cell; every cell of ring k lies at least k - 1 cells away.
  const int rings = std::max(columns_, rows_);
  for (int ring = 0; ring <= rings; ++ring) {
    if (ring > 0 && static_cast<float>(ring - 1) * cellSize_ > reach) return;
    for (int r = row - ring; r <= row + ring; ++r) {
      if (r < 0 || r >= rows_) continue;
      const bool edgeRow = r == row - ring || r == row + ring;
      for (int c = column - ring; c <= column + ring; c += (edgeRow || ring == 0) ? 1 : 2 * ring) {
        if (c >= 0 && c < columns_) VisitCell(c, r, visitAndBound);
      }
    }
  }
}

template <class Visit>
void NavMeshData::VisitUnder(Vector3 point, Visit&& visit) const {
  if (triangles_.empty()) return;
  const float column = std::floor((point.x - originX_) / cellSize_);
  const float row = std::floor((point.z - originZ_) / cellSize_);
  if (!(column >= 0.0f && row >= 0.0f && column < static_cast<float>(columns_) &&
        row < static_cast<float>(rows_))) {
    return;
  }
  const int cell = CellIndex(static_cast<int>(column), static_cast<int>(row));
  for (int i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) visit(cellTriangles_[i]);
}

}  // namespace engine
