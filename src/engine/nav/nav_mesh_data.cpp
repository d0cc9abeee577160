/*
 * Checks, welds and links a triangle list into a fixed mesh, then lays a grid over it for lookups
 * by position. The constructor runs the whole chain in order: input checks, Weld, Link, BuildGrid.
 * Each step relies on the one before it: Weld indexes its input without checks of its own, Link
 * matches edges by merged vertex numbers, and BuildGrid boxes the finished triangles. Bad input
 * throws on the way, so a half-built object never comes out.
 */
#include "engine/nav/nav_mesh_data.h"

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/nav/nav_geometry.h"

namespace engine {
namespace {

using nav_geometry::Area2;

// How far outside its box seen from above a triangle is still listed in a grid cell, so that points a
// rounding error outside a triangle find it.
constexpr float kCellMargin = 1e-3f;

std::string PositionText(Vector3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

std::string VertexText(const std::vector<Vector3>& vertices, int index) {
  return std::to_string(index) + " " + PositionText(vertices[index]);
}

}  // namespace

NavMeshData::NavMeshData(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
  if (indices.size() % 3 != 0) {
    throw std::invalid_argument("the triangle indices number " + std::to_string(indices.size()) +
                                ", not a multiple of three");
  }
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vector3 v = vertices[i];
    // A NaN must not reach Weld: it compares false with everything, which breaks the ordering
    // std::map needs.
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
      throw std::invalid_argument("vertex " + std::to_string(i) + " is not finite");
    }
  }
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= vertices.size()) {
      throw std::invalid_argument("triangle " + std::to_string(i / 3) + " names vertex " +
                                  std::to_string(indices[i]) + ", but there are " +
                                  std::to_string(vertices.size()) + " vertices");
    }
  }
  Weld(vertices, indices);
  Link();
  BuildGrid();
}

// Merges vertices at one position and turns every triangle counter-clockwise seen from above.
void NavMeshData::Weld(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
  std::map<std::tuple<float, float, float>, int> merged;
  std::vector<int> remap(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vector3 v = vertices[i];
    // The candidate number counts only when the position is new: positions A, B, A give remap 0,
    // 1, 0 and two kept vertices. The match is exact, so points a rounding error apart stay
    // separate, though 0.0 and -0.0 are equal here.
    auto [found, added] = merged.try_emplace({v.x, v.y, v.z}, static_cast<int>(vertices_.size()));
    if (added) vertices_.push_back(v);
    remap[i] = found->second;
  }
  triangles_.reserve(indices.size() / 3);
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    std::array<int, 3> corner{remap[indices[i]], remap[indices[i + 1]], remap[indices[i + 2]]};
    const Vector3 a = vertices_[corner[0]], b = vertices_[corner[1]], c = vertices_[corner[2]];
    const float area = Area2(a, b, c);
    // Relative to its sides, so that large and small meshes are judged alike.
    const float sides = std::sqrt(nav_geometry::SqrDistanceXZ(a, b) * nav_geometry::SqrDistanceXZ(a, c));
    // Two corners welded into one give 0 > 0, which fails. The test is negated so that a NaN area
    // is refused too.
    if (!(std::fabs(area) > 1e-6f * sides)) {
      throw std::invalid_argument("triangle " + std::to_string(i / 3) + " (vertices " +
                                  VertexText(vertices, indices[i]) + ", " +
                                  VertexText(vertices, indices[i + 1]) + ", " +
                                  VertexText(vertices, indices[i + 2]) + ") has no area seen from above");
    }
    // Swapping the last two corners reverses the winding and keeps corner 0. The path search takes
    // left and right of a crossed edge from this winding.
    if (area < 0.0f) std::swap(corner[1], corner[2]);
    // Each edge counts as a boundary (-1) until Link finds its partner.
    triangles_.push_back({corner, {-1, -1, -1}});
  }
}

// Joins the triangles that share an edge; an edge with one triangle bounds the mesh.
void NavMeshData::Link() {
  std::map<std::pair<int, int>, std::vector<BoundaryEdge>> edges;
  for (int t = 0; t < triangleCount(); ++t) {
    for (int k = 0; k < 3; ++k) {
      const int a = triangles_[t].vertex[k], b = triangles_[t].vertex[(k + 1) % 3];
      // The smaller vertex number goes first, so both directions of an edge meet under one key: 7
      // to 3 in one triangle and 3 to 7 in its neighbour both land in {3, 7}.
      std::vector<BoundaryEdge>& sharing = edges[{std::min(a, b), std::max(a, b)}];
      sharing.push_back({t, k});
      // A triangle has room for one neighbour per edge, so a third triangle could not be recorded.
      if (sharing.size() > 2) {
        throw std::invalid_argument("the edge from " + PositionText(vertices_[a]) + " to " +
                                    PositionText(vertices_[b]) + " is shared by more than two triangles");
      }
    }
  }
  for (const auto& [key, sharing] : edges) {
    if (sharing.size() == 1) {
      boundary_.push_back(sharing[0]);
      continue;
    }
    triangles_[sharing[0].triangle].neighbour[sharing[0].edge] = sharing[1].triangle;
    triangles_[sharing[1].triangle].neighbour[sharing[1].edge] = sharing[0].triangle;
  }
}

// About two triangles a cell, and at most 4096 cells along a side.
void NavMeshData::BuildGrid() {
  // Zero marks a triangle as unvisited, since VisitNear raises visitMark_ to at least 1 before
  // comparing.
  visitMarks_.assign(triangles_.size(), 0);
  if (triangles_.empty()) return;
  float minX = vertices_[0].x, maxX = minX, minZ = vertices_[0].z, maxZ = minZ;
  for (const Vector3& v : vertices_) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
  }
  originX_ = minX - kCellMargin;
  originZ_ = minZ - kCellMargin;
  const double width = static_cast<double>(maxX - minX) + 2 * kCellMargin;
  const double depth = static_cast<double>(maxZ - minZ) + 2 * kCellMargin;
  const double cells = std::max(1.0, static_cast<double>(triangles_.size()) / 2.0);
  // For example, 200 triangles over 10 by 10 units ask for 100 cells, so a side of about 1 unit.
  // The second term takes over on long, thin meshes, where square cells of that area would need
  // too many columns or rows.
  cellSize_ = static_cast<float>(std::max(std::sqrt(width * depth / cells), std::max(width, depth) / 4096.0));
  columns_ = std::max(1, static_cast<int>(std::ceil(width / cellSize_)));
  rows_ = std::max(1, static_cast<int>(std::ceil(depth / cellSize_)));

  auto cellRange = [&](int t) {
    float lowX = Corner(t, 0).x, highX = lowX, lowZ = Corner(t, 0).z, highZ = lowZ;
    for (int k = 1; k < 3; ++k) {
      lowX = std::min(lowX, Corner(t, k).x), highX = std::max(highX, Corner(t, k).x);
      lowZ = std::min(lowZ, Corner(t, k).z), highZ = std::max(highZ, Corner(t, k).z);
    }
    auto cell = [&](float at, float origin, int count) {
      // The clamp keeps a box that reaches past the outer cells, by its margin or by rounding,
      // inside the grid.
      return std::clamp(static_cast<int>(std::floor((at - origin) / cellSize_)), 0, count - 1);
    };
    return std::array<int, 4>{
        cell(lowX - kCellMargin, originX_, columns_), cell(highX + kCellMargin, originX_, columns_),
        cell(lowZ - kCellMargin, originZ_, rows_), cell(highZ + kCellMargin, originZ_, rows_)};
  };
  // Counts are stored one place up, so the running sum below turns them into start offsets: cells
  // listing 2, 0 and 3 triangles give 0, 2, 2, 5. The extra last entry is the total and ends the
  // last cell.
  cellStart_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
  for (int t = 0; t < triangleCount(); ++t) {
    auto [c0, c1, r0, r1] = cellRange(t);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) ++cellStart_[CellIndex(c, r) + 1];
  }
  for (std::size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
  cellTriangles_.resize(cellStart_.back());
  // The next free slot of each cell, in a copy because cellStart_ must keep the starts. Both
  // passes use the same cellRange, so each cell fills exactly up to the next one's start.
  std::vector<int> filled(cellStart_.begin(), cellStart_.end() - 1);
  for (int t = 0; t < triangleCount(); ++t) {
    auto [c0, c1, r0, r1] = cellRange(t);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) cellTriangles_[filled[CellIndex(c, r)]++] = t;
  }
}

}  // namespace engine
