/*
 * Turns bracketed text into engine vectors and quaternions: each Parse asks ParseBracketedFloats
 * for as many floats as its type has components and passes them on in reading order, so "(1, 2,
 * 3)" gives x 1, y 2, z 3.
 */
#include "foundation/vector_extensions.h"

#include "foundation/number_text.h"

namespace Halcyra {

engine::Vector2 Vector2Extensions::Parse(std::string_view text) {
  auto [x, y] = ParseBracketedFloats<2>(text);
  return {x, y};
}

engine::Vector3 Vector3Extensions::Parse(std::string_view text) {
  auto [x, y, z] = ParseBracketedFloats<3>(text);
  return {x, y, z};
}

engine::Vector4 Vector4Extensions::Parse(std::string_view text) {
  auto [x, y, z, w] = ParseBracketedFloats<4>(text);
  return {x, y, z, w};
}

engine::Quaternion QuaternionExtensions::Parse(std::string_view text) {
  auto [x, y, z, w] = ParseBracketedFloats<4>(text);
  return {x, y, z, w};
}

}  // namespace Halcyra
