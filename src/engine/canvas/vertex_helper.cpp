#include "engine/canvas/vertex_helper.h"

namespace engine {

void VertexHelper::Clear() {
  mesh_.vertices.clear();
  mesh_.indices.clear();
}

void VertexHelper::AddTriangle(int first, int second, int third) {
  mesh_.indices.insert(mesh_.indices.end(), {first, second, third});
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
  const int start = currentVertCount();
  for (const UIVertex& vertex : quad) AddVert(vertex);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  const std::size_t whole = stream.size() / 3 * 3;
  int next = currentVertCount();
  mesh_.vertices.reserve(mesh_.vertices.size() + whole);
  mesh_.indices.reserve(mesh_.indices.size() + whole);
  for (std::size_t i = 0; i < whole; ++i) {
    mesh_.vertices.push_back(stream[i]);
    mesh_.indices.push_back(next++);
  }
}

void VertexHelper::ReplaceWithTriangleStream(std::vector<UIVertex>&& stream) {
  stream.resize(stream.size() / 3 * 3);
  mesh_.vertices = std::move(stream);
  mesh_.indices.resize(mesh_.vertices.size());
  for (std::size_t i = 0; i < mesh_.indices.size(); ++i) mesh_.indices[i] = static_cast<int>(i);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(mesh_.indices.size());
  for (int index : mesh_.indices) stream.push_back(mesh_.vertices[index]);
}

}  // namespace engine
