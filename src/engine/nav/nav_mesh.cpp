/*
 * Answers navigation queries against one program-wide list of meshes, which grows in
 * AddNavMeshData and shrinks when a holder is let go. Locate turns a point into a mesh, a triangle
 * and a surface point, and the walking and path queries start from that. Raycast goes from
 * triangle to neighbour, asking Exit for each crossing, and MoveAlongSurface repeats Raycast to
 * slide along boundaries. Places and loops refer straight into the list, so it must not change
 * while a query runs.
 */
#include "engine/nav/nav_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/main_thread.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_path_search.h"

namespace engine {
namespace {

using nav_geometry::Cross2;
using nav_geometry::Flat;

// How far outside a triangle, seen from above, a point still counts as in it.
constexpr float kInsideTolerance = 1e-3f;
// How far a slide starts inside the edge it slides along, so that it does not meet that edge again.
constexpr float kSlideInset = 1e-4f;
// Limits how many boundary hits one move handles; whatever is left of the offset after the last is
// dropped.
constexpr int kMaxSlides = 4;

// The id tells entries apart even when the same data is added twice, and it stays valid when
// erasing shifts the positions in the list.
struct MeshEntry {
  int id;
  std::shared_ptr<const NavMeshData> data;
};

// Never destroyed: scenes may let go of their meshes while the program exits.
std::vector<MeshEntry>& Meshes() {
  static auto* meshes = new std::vector<MeshEntry>();
  return *meshes;
}

// A triangle of a mesh in use, and the point of its surface above or below a point.
struct Place {
  // Borrowed from the mesh's entry, not owned.
  const NavMeshData* data = nullptr;
  int triangle = -1;
  Vector3 point;
  explicit operator bool() const { return data != nullptr; }
};

Place Locate(Vector3 point) {
  Place best;
  // Starting at the reach rejects surfaces farther away, and each find narrows it. A point at
  // height 1.5 between a floor at 0 and a bridge at 2 lands on the bridge, with a gap of 0.5.
  float bestGap = NavMesh::kVerticalReach;
  for (const MeshEntry& mesh : Meshes()) {
    const NavMeshData& data = *mesh.data;
    data.VisitUnder(point, [&](int t) {
      const Vector3 a = data.Corner(t, 0), b = data.Corner(t, 1), c = data.Corner(t, 2);
      if (!nav_geometry::ContainsXZ(point, a, b, c, kInsideTolerance)) return;
      const float height = nav_geometry::HeightAt(point, a, b, c);
      const float gap = std::fabs(height - point.y);
      // A gap of exactly the reach still counts; between equal gaps the first triangle found
      // stays.
      if (gap > bestGap || (best && gap == bestGap)) return;
      best = {&data, t, {point.x, height, point.z}};
      bestGap = gap;
    });
  }
  return best;
}

// Where the segment from -> from + along, seen from above, leaves the triangle it entered at the
// fraction `entered`: the fraction and the edge it crosses there, or edge -1 when it ends inside.
std::pair<float, int> Exit(const NavMeshData& data, int t, Vector3 from, Vector3 along, float entered) {
  constexpr float kTie = 1e-6f;
  const NavMeshData::Triangle& triangle = data.triangles()[t];
  const float alongLength = std::sqrt(Flat(along).sqrMagnitude());
  float first = 1.0f;
  int edge = -1;
  for (int k = 0; k < 3; ++k) {
    const Vector3 a = data.Corner(t, k), b = data.Corner(t, k + 1);
    // The inside lies left of each edge, so this is positive only when the move heads out across
    // the edge.
    const float outward = -Cross2(b - a, along);
    // Skips edges the move enters by or runs almost parallel to, and keeps the division below away
    // from zero. Scaling by both lengths makes the limit depend on the angle alone. A move of zero
    // length skips all three edges and so ends inside.
    if (outward <= 1e-7f * std::sqrt(nav_geometry::SqrDistanceXZ(a, b)) * alongLength) continue;
    // The fraction of the move at which it meets the edge. For an edge 4 long, a source 1 inside
    // it and a move of 2 straight out, that is 4 / 8 = 0.5. Rounding must not put the exit before
    // the entry, hence the lower bound.
    const float at = std::max(nav_geometry::Area2(a, b, from) / outward, entered);
    if (at >= 1.0f) continue;
    // Through a vertex two edges tie; going on into a neighbour beats stopping at the boundary.
    const bool sooner = edge < 0 || at < first - kTie;
    const bool betterTie =
        edge >= 0 && at <= first + kTie && triangle.neighbour[edge] < 0 && triangle.neighbour[k] >= 0;
    if (sooner || betterTie) {
      first = std::min(at, first);
      edge = k;
    }
  }
  return {first, edge};
}

}  // namespace

std::shared_ptr<void> NavMesh::AddNavMeshData(std::shared_ptr<const NavMeshData> data) {
  ENGINE_ASSERT_MAIN_THREAD("NavMesh::AddNavMeshData");
  if (!data) return nullptr;
  static int nextId = 1;
  const int id = nextId++;
  Meshes().push_back({id, std::move(data)});
  // The holder owns its own copy of the id. When its last copy goes, the deleter erases the entry
  // with that id; the id is read during the erase, so it is freed afterwards.
  return std::shared_ptr<void>(new int(id), [](void* held) {
    const int* kept = static_cast<int*>(held);
    std::erase_if(Meshes(), [kept](const MeshEntry& mesh) { return mesh.id == *kept; });
    delete kept;
  });
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance) {
  hit = {};
  float best = maxDistance;
  for (const MeshEntry& mesh : Meshes()) {
    const NavMeshData& data = *mesh.data;
    data.VisitNear(sourcePosition, [&](int t) {
      const Vector3 closest = nav_geometry::ClosestPointOnTriangle(sourcePosition, data.Corner(t, 0),
                                                                   data.Corner(t, 1), data.Corner(t, 2));
      const float distance = (closest - sourcePosition).magnitude();
      // The first hit may lie at exactly maxDistance; later ones must be strictly nearer, so the
      // first of equals stays. The shrinking limit carries over from mesh to mesh.
      if (distance <= best && (!hit.hit || distance < hit.distance)) {
        hit = {closest, Vector3::zero, distance, true};
        best = distance;
      }
      return best;
    });
  }
  return hit.hit;
}

bool NavMesh::FindClosestEdge(Vector3 sourcePosition, NavMeshHit& hit) {
  hit = {};
  for (const MeshEntry& mesh : Meshes()) {
    const NavMeshData& data = *mesh.data;
    for (const NavMeshData::BoundaryEdge& edge : data.boundaryEdges()) {
      const Vector3 a = data.Corner(edge.triangle, edge.edge), b = data.Corner(edge.triangle, edge.edge + 1);
      const Vector3 closest = nav_geometry::ClosestPointOnSegment(sourcePosition, a, b);
      const float distance = (closest - sourcePosition).magnitude();
      if (hit.hit && distance >= hit.distance) continue;
      hit = {closest, nav_geometry::InwardNormal(a, b), distance, true};
    }
  }
  return hit.hit;
}

bool NavMesh::Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit) {
  const Place start = Locate(sourcePosition);
  if (!start) {
    hit = {sourcePosition, Vector3::zero, 0.0f, true};
    return true;
  }
  const NavMeshData& data = *start.data;
  // Height is dropped, so the fractions and the reported distance are horizontal, unlike the
  // distance from SamplePosition.
  const Vector3 along = Flat(targetPosition - sourcePosition);
  const float length = along.magnitude();
  int t = start.triangle;
  float entered = 0.0f;
  // A walk crosses each triangle at most once; the bound only guards against rounding loops.
  for (int step = 0; step <= data.triangleCount() + 1; ++step) {
    // Each crossing is measured from the original source and only the fraction advances, so
    // rounding does not add up from triangle to triangle.
    auto [at, edge] = Exit(data, t, sourcePosition, along, entered);
    if (edge < 0) {
      // The height comes from the triangle the walk ended in; the target's own y plays no part.
      const Vector3 end{targetPosition.x, 0.0f, targetPosition.z};
      const float height =
          nav_geometry::HeightAt(end, data.Corner(t, 0), data.Corner(t, 1), data.Corner(t, 2));
      hit = {{end.x, height, end.z}, Vector3::zero, length, false};
      return false;
    }
    const int next = data.triangles()[t].neighbour[edge];
    if (next < 0) {
      const Vector3 a = data.Corner(t, edge), b = data.Corner(t, edge + 1);
      const Vector3 crossing = nav_geometry::PointOnEdge(sourcePosition + along * at, a, b);
      hit = {crossing, nav_geometry::InwardNormal(a, b), length * at, true};
      return true;
    }
    entered = at;
    t = next;
  }
  // The step bound ran out: reported as blocked at the last crossing, with no edge normal and at
  // the source's height.
  hit = {sourcePosition + along * entered, Vector3::zero, length * entered, true};
  return true;
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, NavMeshPath& path) {
  path.ClearCorners();
  const Place from = Locate(sourcePosition), to = Locate(targetPosition);
  if (!from || !to) return false;
  // A triangle index means something only within its own mesh, so a target on another mesh is
  // passed as -1.
  nav_path::FindPath(*from.data, from.triangle, from.point, to.data == from.data ? to.triangle : -1, to.point,
                     path);
  return true;
}

NavMeshTriangulation NavMesh::CalculateTriangulation() {
  NavMeshTriangulation triangulation;
  for (const MeshEntry& mesh : Meshes()) {
    // Indices count from 0 in each mesh, so they are shifted by the vertices already collected,
    // taken before this mesh's are added. After a mesh of 4 vertices, index 0 of the next becomes
    // 4.
    const int offset = static_cast<int>(triangulation.vertices.size());
    const NavMeshData& data = *mesh.data;
    triangulation.vertices.insert(triangulation.vertices.end(), data.vertices().begin(),
                                  data.vertices().end());
    for (const NavMeshData::Triangle& triangle : data.triangles()) {
      for (int vertex : triangle.vertex) triangulation.indices.push_back(offset + vertex);
    }
  }
  return triangulation;
}

bool NavMesh::OnMesh(Vector3 point, Vector3* surfacePoint) {
  const Place place = Locate(point);
  // The output stays untouched when the point is off the mesh.
  if (place && surfacePoint) *surfacePoint = place.point;
  return static_cast<bool>(place);
}

Vector3 NavMesh::MoveAlongSurface(Vector3 from, Vector3 offset) {
  Vector3 position;
  if (!OnMesh(from, &position)) return from;
  Vector3 remaining = Flat(offset);
  for (int slide = 0; slide < kMaxSlides && remaining.sqrMagnitude() > 1e-12f; ++slide) {
    NavMeshHit hit;
    const float length = remaining.magnitude();
    if (!Raycast(position, position + remaining, hit)) {
      position = hit.position;
      break;
    }
    // Keep the part of the rest that runs along the edge.
    Vector3 rest = remaining * (1.0f - hit.distance / length);
    // Takes out the part that pushes into the edge. A move of (3,0,4) blocked halfway by an edge
    // with normal (0,0,-1) has (1.5,0,2) left, of which (1.5,0,0) goes on. A move straight at the
    // edge leaves nothing, which ends the loop.
    rest -= hit.normal * Vector3::Dot(rest, hit.normal);
    position = hit.position + hit.normal * kSlideInset;
    remaining = rest;
  }
  Vector3 surface;
  return OnMesh(position, &surface) ? surface : position;
}

}  // namespace engine
