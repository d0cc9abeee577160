#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math/vector3.h"

namespace engine {

// Vertices and triangles as content JSON holds them:
//   {"vertices": [[x, y, z], ...], "triangles": [[a, b, c], ...]}
// each index naming a vertex, counted from 0; indices run three a triangle.
struct TriangleList {
  std::vector<Vector3> vertices;
  std::vector<int> indices;
};

// Throws ContentError naming the source and the place ("Game.scene: navMesh.triangles[2][1]: ...") for
// a value of another form, a coordinate that is not a finite number or an index naming no vertex.
TriangleList ReadTriangleList(const nlohmann::json& value, const std::string& source,
                              const std::string& where);

}  // namespace engine
