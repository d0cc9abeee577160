// Feeds arbitrary bytes to the reader of a scene document's navigation mesh, then walks what it read:
// sampling, edges, rays, paths and moves between its own vertices. Each must answer or refuse the
// content cleanly, and never crash, read outside the mesh or loop without end.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_json.h"
#include "engine/scene/scene_nav_mesh.h"

namespace {

void Walk(const engine::NavMeshData& data) {
  const auto& vertices = data.vertices();
  if (vertices.empty()) return;
  const engine::Vector3 first = vertices.front(), last = vertices.back();
  const engine::Vector3 middle = (first + last) * 0.5f;
  engine::NavMeshHit hit;
  engine::NavMeshPath path;
  engine::NavMesh::SamplePosition(middle + engine::Vector3(0.3f, 1.0f, -0.2f), hit, 10.0f);
  engine::NavMesh::FindClosestEdge(middle, hit);
  engine::NavMesh::Raycast(first, last, hit);
  engine::NavMesh::Raycast(middle, first + engine::Vector3(-5.0f, 0.0f, 3.0f), hit);
  engine::NavMesh::CalculatePath(first, last, path);
  engine::NavMesh::CalculatePath(middle, first, path);
  engine::NavMesh::MoveAlongSurface(middle, last - first);
  engine::NavMesh::CalculateTriangulation();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::shared_ptr<const engine::NavMeshData> mesh =
        engine::ReadSceneNavMesh(engine::ParseContentJson(text, "fuzz.scene"), "fuzz.scene");
    if (!mesh) return 0;
    const std::shared_ptr<void> inUse = engine::NavMesh::AddNavMeshData(mesh);
    Walk(*mesh);
  } catch (const engine::ContentError&) {
  }
  return 0;
}
