#pragma once

#include <string_view>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"

namespace Halcyra {

// The text form of a vector is its numbers, separated by commas, between brackets: "(1, 2, 3)". Parse
// drops the first and last character whatever they are, reads the first two, three or four numbers in
// the C locale's number form (blanks around them allowed) and ignores further ones. Too short a text,
// too few numbers or a part that is not a number throws std::invalid_argument.

class Vector2Extensions {
 public:
  static engine::Vector2 Parse(std::string_view text);
};

class Vector3Extensions {
 public:
  static engine::Vector3 Parse(std::string_view text);
};

class Vector4Extensions {
 public:
  static engine::Vector4 Parse(std::string_view text);
};

class QuaternionExtensions {
 public:
  // The numbers in the order x, y, z, w.
  static engine::Quaternion Parse(std::string_view text);
};

}  // namespace Halcyra
