/*
 * Turns the optional "navMesh" entry of a scene document into shared, read-only mesh data, reading
 * the triangle list first and building from it.
 */
#include "engine/scene/scene_nav_mesh.h"

#include <stdexcept>

#include "engine/scene/content_error.h"
#include "engine/scene/triangle_list_json.h"

namespace engine {

std::shared_ptr<const NavMeshData> ReadSceneNavMesh(const nlohmann::json& document,
                                                    const std::string& source) {
  auto found = document.find("navMesh");
  if (found == document.end()) return nullptr;
  TriangleList list = ReadTriangleList(*found, source, "navMesh");
  try {
    return std::make_shared<const NavMeshData>(list.vertices, list.indices);
  } catch (const std::invalid_argument& fault) {
    // Callers meet one error type for both steps, with the source in front of the message.
    throw ContentError(source + ": navMesh: " + fault.what());
  }
}

}  // namespace engine
