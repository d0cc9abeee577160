/*
 * Checks a JSON triangle list and converts it into vertices and a flat index list. Vertices are
 * read first, since each index is checked against their count; the first fault ends the reading
 * with a ContentError.
 */
#include "engine/scene/triangle_list_json.h"

#include <cmath>

#include "engine/scene/content_error.h"

namespace engine {
namespace {

class TriangleListReader {
 public:
  TriangleListReader(const std::string& source, const std::string& where) : source_(source), where_(where) {}

  TriangleList Read(const nlohmann::json& value) {
    if (!value.is_object()) Fail("", "expected an object with \"vertices\" and \"triangles\"");
    TriangleList list;
    const nlohmann::json& vertices = Member(value, "vertices");
    list.vertices.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) list.vertices.push_back(Vertex(vertices[i], i));
    const nlohmann::json& triangles = Member(value, "triangles");
    list.indices.reserve(triangles.size() * 3);
    for (std::size_t i = 0; i < triangles.size(); ++i) {
      const std::string place = "triangles[" + std::to_string(i) + "]";
      const nlohmann::json& triangle = triangles[i];
      if (!triangle.is_array() || triangle.size() != 3) Fail(place, "a triangle is three vertex indices");
      for (std::size_t k = 0; k < 3; ++k)
        list.indices.push_back(Index(triangle[k], list.vertices.size(), place, k));
    }
    return list;
  }

 private:
  // Joins where_ and the place with a dot, leaving out whichever is empty: "navMesh" and
  // "vertices[2]" give "navMesh.vertices[2]"; with both empty the message follows the source
  // directly.
  [[noreturn]] void Fail(const std::string& place, const std::string& what) const {
    std::string at = where_;
    if (!place.empty()) at += (at.empty() ? "" : ".") + place;
    throw ContentError(source_ + ": " + (at.empty() ? "" : at + ": ") + what);
  }

  const nlohmann::json& Member(const nlohmann::json& value, const char* key) const {
    auto found = value.find(key);
    if (found == value.end()) Fail(key, "missing");
    if (!found->is_array()) Fail(key, "expected an array");
    return *found;
  }

  Vector3 Vertex(const nlohmann::json& value, std::size_t i) const {
    const std::string place = "vertices[" + std::to_string(i) + "]";
    if (!value.is_array() || value.size() != 3) Fail(place, "a vertex is [x, y, z]");
    float xyz[3];
    for (std::size_t k = 0; k < 3; ++k) {
      // A value that is no number becomes NAN, so the finite test below refuses it too; that test
      // sees the float, after the conversion.
      xyz[k] = value[k].is_number() ? value[k].get<float>() : NAN;
      if (!std::isfinite(xyz[k])) Fail(place, "a coordinate must be a finite number");
    }
    return {xyz[0], xyz[1], xyz[2]};
  }

  int Index(const nlohmann::json& value, std::size_t count, const std::string& place, std::size_t k) const {
    // Signed values are tested for being negative before the cast to unsigned, which would turn -1
    // into a huge number. With 4 vertices, 3 fits, while 4, -1 and 1.0 do not.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() < count
                          : value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
                                static_cast<std::uint64_t>(value.get<std::int64_t>()) < count;
    if (!fits) {
      // Without vertices there is no range to name, and count - 1 would wrap around.
      Fail(place + "[" + std::to_string(k) + "]",
           count == 0 ? "names a vertex, but there are none"
                      : "a vertex index is a whole number from 0 to " + std::to_string(count - 1));
    }
    return static_cast<int>(value.get<std::int64_t>());
  }

  // Both refer to the caller's strings, so a reader must not outlive them.
  const std::string& source_;
  const std::string& where_;
};

}  // namespace

TriangleList ReadTriangleList(const nlohmann::json& value, const std::string& source,
                              const std::string& where) {
  return TriangleListReader(source, where).Read(value);
}

}  // namespace engine
