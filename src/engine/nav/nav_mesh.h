#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_path.h"

namespace engine {

// What a navigation-mesh query found: a point, the normal of the edge there (horizontal, pointing
// into the mesh; zero where no edge applies), the distance to it and whether there was a hit.
struct NavMeshHit {
  Vector3 position;
  Vector3 normal;
  float distance = 0.0f;
  bool hit = false;
};

// The vertices and triangle indices of every navigation mesh in use, one after the other.
struct NavMeshTriangulation {
  std::vector<Vector3> vertices;
  std::vector<int> indices;
};

// Queries over the navigation meshes in use: those of the loaded scenes, and any added from code.
// Meshes are not joined to each other: a path never leads from one to another. A point counts as on
// a mesh when, seen from above, it lies in one of its triangles (up to a thousandth of a unit outside)
// no farther than kVerticalReach above or below it. Main thread.
class NavMesh {
 public:
  static constexpr float kVerticalReach = 2.0f;

  // Puts the mesh in use until the returned holder is let go (a scene keeps its mesh's holder).
  static std::shared_ptr<void> AddNavMeshData(std::shared_ptr<const NavMeshData> data);

  // The mesh point nearest to the source, when one lies within maxDistance.
  static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance);
  // The point of a mesh boundary nearest to the source, with the boundary edge's normal; false when
  // no mesh is in use.
  static bool FindClosestEdge(Vector3 sourcePosition, NavMeshHit& hit);
  // Traces the way from source to target over the surface, seen from above (heights never block).
  // True when blocked: at the first crossing of the mesh's boundary, with that point and the edge's
  // normal, or at once, with a zero normal, from a source that is not on a mesh. When the way is
  // clear, the hit holds the target at the surface's height.
  static bool Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit);
  // A path from source to target over one mesh: true, with its corners from the source, when it
  // is complete or partial; false, with status invalid and no corners, when an end is not on a mesh.
  static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, NavMeshPath& path);
  static NavMeshTriangulation CalculateTriangulation();

  // Whether the point is on a mesh, and if so its place there (the surface point above or below).
  static bool OnMesh(Vector3 point, Vector3* surfacePoint = nullptr);
  // Where a move by offset from a point on a mesh ends: over the surface seen from above, sliding
  // along the boundary where it meets it. A point not on a mesh stays where it is.
  static Vector3 MoveAlongSurface(Vector3 from, Vector3 offset);
};

}  // namespace engine
