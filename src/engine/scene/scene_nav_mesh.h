#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/nav/nav_mesh_data.h"

namespace engine {

// The navigation mesh a scene document may carry under "navMesh", a triangle list (see
// triangle_list_json.h) of the walkable triangles; none when the document has none. Throws
// ContentError naming the source and the fault for a bad one.
std::shared_ptr<const NavMeshData> ReadSceneNavMesh(const nlohmann::json& document,
                                                    const std::string& source);

}  // namespace engine
