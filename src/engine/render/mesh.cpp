/*
 * Keeps a mesh's indices and vertices in step and decodes mesh assets. Each setter checks its
 * input before it changes anything, so a refused call leaves both the data and the version alone.
 * The highest index in use is stored beside the indices, which lets new vertices be checked
 * without walking the indices again. An accepted change raises the version, either in the setter
 * or through the bounds it recalculates.
 */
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
  // The vertices must go in before the triangles: a new mesh has none, and set_triangles would
  // refuse every index.
  mesh->set_vertices(std::move(list.vertices));
  mesh->set_triangles(std::move(list.indices));
  return mesh;
}

// The constant exists for its initialiser, which adds the decoder while the program's statics are
// set up.
const bool kDecoderAdded = [] {
  RegisterAssetDecoder("Mesh", Mesh::StaticType(), &DecodeMesh);
  return true;
}();

}  // namespace

ENGINE_DEFINE_TYPE(Mesh, "Mesh")

namespace {

int IndicesPerItem(MeshTopology topology) { return topology == MeshTopology::Lines ? 2 : 3; }

}  // namespace

// The highest index is -1 while there are no indices, so any count passes, even 0. With a highest
// index of 5, six vertices pass and five are refused.
bool Mesh::VerticesCover(std::size_t count) const {
  if (maxIndex_ < static_cast<int>(count)) return true;
  Debug::LogError("Mesh.vertices is too small: the triangles name vertex " + std::to_string(maxIndex_) +
                      ", but " + std::to_string(count) + " vertices were given",
                  this);
  return false;
}

void Mesh::set_vertices(std::vector<Vector3> vertices) {
  if (!VerticesCover(vertices.size())) return;
  vertices_ = std::move(vertices);
  // This also raises the version, so it is not raised here; SetVertices skips the bounds and
  // raises it itself.
  RecalculateBounds();
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
  if (!VerticesCover(vertices.size())) return;
  vertices_.assign(vertices.begin(), vertices.end());
  ++version_;
}

// Shared by the normals, both texture coordinate sets and the colours; `what` only names the array
// in the error. An empty span passes the check and clears the array.
template <class T>
void Mesh::SetPerVertex(std::vector<T>& target, std::span<const T> values, const char* what) {
  if (!values.empty() && values.size() != vertices_.size()) {
    Debug::LogError(std::string("Mesh.") + what +
                        " needs one value a vertex: " + std::to_string(values.size()) + " for " +
                        std::to_string(vertices_.size()) + " vertices",
                    this);
    return;
  }
  target.assign(values.begin(), values.end());
  ++version_;
}

void Mesh::SetNormals(std::span<const Vector3> normals) { SetPerVertex(normals_, normals, "normals"); }

void Mesh::SetUVs(int channel, std::span<const Vector2> uvs) {
  if (channel == 0) return SetPerVertex(uv_, uvs, "uv");
  if (channel == 1) return SetPerVertex(uv2_, uvs, "uv2");
  Debug::LogError("Mesh.SetUVs has channels 0 and 1, not " + std::to_string(channel), this);
}

void Mesh::SetColors(std::span<const Color32> colors) { SetPerVertex(colors32_, colors, "colors32"); }

// The result is a reference, so the empty list for a mesh of lines has to be a static that
// outlives the call.
const std::vector<int>& Mesh::triangles() const {
  static const std::vector<int> kNone;
  return topology_ == MeshTopology::Triangles ? indices_ : kNone;
}

// `maxIndex` is written before the range is judged, so callers take it in a local and store it
// only once the check has passed.
bool Mesh::IndicesFit(std::span<const int> indices, MeshTopology topology, int& maxIndex) const {
  const bool lines = topology == MeshTopology::Lines;
  const std::string what = lines ? "Mesh.lines" : "Mesh.triangles";
  if (indices.size() % static_cast<std::size_t>(IndicesPerItem(topology)) != 0) {
    Debug::LogError(
        what + (lines ? " needs two indices a line, not " : " needs three indices a triangle, not ") +
            std::to_string(indices.size()),
        this);
    return false;
  }
  // One pass for the lowest and highest index, then a look for the culprit only when one is out of range.
  const int count = static_cast<int>(vertices_.size());
  // These starting values let an empty list through with a highest index of -1. With 4 vertices,
  // the indices 0, 1, 4 give lowest 0 and highest 4; 4 is not below 4, so the search below finds
  // and names the 4.
  int lowest = 0;
  int highest = -1;
  for (int index : indices) {
    lowest = index < lowest ? index : lowest;
    highest = index > highest ? index : highest;
  }
  maxIndex = highest;
  if (lowest >= 0 && highest < count) return true;
  const auto bad = std::find_if(indices.begin(), indices.end(), [count](int index) { return index < 0 || index >= count; });
  Debug::LogError(what + " names vertex " + std::to_string(*bad) + " of " + std::to_string(count), this);
  return false;
}

void Mesh::set_triangles(std::vector<int> triangles) {
  int maxIndex = -1;
  if (!IndicesFit(triangles, MeshTopology::Triangles, maxIndex)) return;
  indices_ = std::move(triangles);
  maxIndex_ = maxIndex;
  topology_ = MeshTopology::Triangles;
  ++version_;
}

// Unchanged indices return before the version goes up, so nothing made from the mesh is rebuilt
// for them. They need no check either, having passed it when they were stored.
void Mesh::SetIndices(std::span<const int> indices, MeshTopology topology) {
  // A mesh rewritten every frame mostly hands back the indices it has.
  if (topology == topology_ && std::equal(indices.begin(), indices.end(), indices_.begin(), indices_.end())) return;
  int maxIndex = -1;
  if (!IndicesFit(indices, topology, maxIndex)) return;
  indices_.assign(indices.begin(), indices.end());
  maxIndex_ = maxIndex;
  topology_ = topology;
  ++version_;
}

// The box starts from the first vertex rather than from zero, so the origin is inside only if the
// vertices reach around it. Without vertices the bounds are a default Bounds.
void Mesh::RecalculateBounds() {
  bounds_ = Bounds();
  if (!vertices_.empty()) {
    float minX = vertices_.front().x, minY = vertices_.front().y, minZ = vertices_.front().z;
    float maxX = minX, maxY = minY, maxZ = minZ;
    for (const Vector3& v : vertices_) {
      minX = v.x < minX ? v.x : minX;
      minY = v.y < minY ? v.y : minY;
      minZ = v.z < minZ ? v.z : minZ;
      maxX = v.x > maxX ? v.x : maxX;
      maxY = v.y > maxY ? v.y : maxY;
      maxZ = v.z > maxZ ? v.z : maxZ;
    }
    bounds_.SetMinMax({minX, minY, minZ}, {maxX, maxY, maxZ});
  }
  ++version_;
}

}  // namespace engine
