#pragma once

#include <string_view>

#include "engine/core/transform.h"

namespace Halcyra {

class TransformExtensions {
 public:
  static void SetPosition(engine::Transform& transform, float x, float y, float z);
  static void SetLocalPosition(engine::Transform& transform, float x, float y, float z);
  static void SetLocalScale(engine::Transform& transform, float x, float y, float z);

  // Follows a "/"-separated path of direct children: each part selects the first child, in child order,
  // whose name equals it exactly (an empty part only a child with an empty name). Nullptr as soon as a
  // part finds no child.
  static engine::Transform* FindHard(engine::Transform& trans, std::string_view path);
  // The first transform named name, depth first in child order, starting with trans itself.
  static engine::Transform* FindByName(engine::Transform& trans, std::string_view name);
};

}  // namespace Halcyra
