#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Vesk {

// Resets a reused screen: clears the Lua event handlers of its subtree and destroys what was
// generated into it.
class WidgetsClean : public engine::Behaviour {
  ENGINE_OBJECT(WidgetsClean, engine::Behaviour)

 public:
  // Saved field: the objects of the screen's own layout, which survive a clean.
  std::vector<engine::Ref<engine::Transform>> node_list;
};

}  // namespace Vesk
