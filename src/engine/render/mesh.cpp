#include "engine/render/mesh.h"

#include <algorithm>
#include <string>

#include "engine/assets/asset_decoders.h"
#include "engine/core/console.h"
#include "engine/scene/content_json.h"
#include "engine/scene/triangle_list_json.h"

namespace engine {

namespace {

// A mesh asset's payload is a triangle list, {"vertices": [[x, y, z], ...], "triangles": [[a, b, c], ...]}.
std::shared_ptr<Object> DecodeMesh(const BundlePayload& payload, const std::string& source) {
  TriangleList list = ReadTriangleList(ParseContentJson(payload.bytes, source), source, "");
  auto mesh = std::make_shared<Mesh>();
  mesh->set_vertices(std::move(list.vertices));
  mesh->set_triangles(std::move(list.indices));
  return mesh;
}

const bool kDecoderAdded = [] {
  RegisterAssetDecoder("Mesh", Mesh::StaticType(), &DecodeMesh);
  return true;
}();

}  // namespace

ENGINE_DEFINE_TYPE(Mesh, "Mesh")

void Mesh::set_vertices(std::vector<Vector3> vertices) {
  const int named = triangles_.empty() ? -1 : *std::max_element(triangles_.begin(), triangles_.end());
  if (named >= static_cast<int>(vertices.size())) {
    Debug::LogError("Mesh.vertices is too small: the triangles name vertex " + std::to_string(named) +
                        ", but " + std::to_string(vertices.size()) + " vertices were given",
                    this);
    return;
  }
  vertices_ = std::move(vertices);
  RecalculateBounds();
}

void Mesh::set_triangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) {
    Debug::LogError("Mesh.triangles needs three indices a triangle, not " + std::to_string(triangles.size()),
                    this);
    return;
  }
  for (int index : triangles) {
    if (index < 0 || index >= static_cast<int>(vertices_.size())) {
      Debug::LogError(
          "Mesh.triangles names vertex " + std::to_string(index) + " of " + std::to_string(vertices_.size()),
          this);
      return;
    }
  }
  triangles_ = std::move(triangles);
  ++version_;
}

void Mesh::RecalculateBounds() {
  bounds_ = Bounds();
  if (!vertices_.empty()) {
    bounds_ = Bounds(vertices_.front(), Vector3::zero);
    for (const Vector3& vertex : vertices_) bounds_.Encapsulate(vertex);
  }
  ++version_;
}

}  // namespace engine
