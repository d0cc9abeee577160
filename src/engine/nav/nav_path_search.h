#pragma once

#include "engine/core/math/vector3.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_path.h"

namespace engine::nav_path {

// Finds the way over the data's triangles from startPoint (on triangle start) to targetPoint (on
// targetTriangle, or -1 when the target lies on another mesh): an A* search over the triangle
// adjacency, each crossed edge entered where the way from the last entry straight toward the target
// meets it (or at its end nearest that line), then the shortest line through those edges (string
// pulling). When the target cannot be reached, the path is partial and ends at the
// reachable point nearest to it.
void FindPath(const NavMeshData& data, int start, Vector3 startPoint, int targetTriangle, Vector3 targetPoint,
              NavMeshPath& path);

}  // namespace engine::nav_path
