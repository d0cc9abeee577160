#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace Vesk {

// Shows only the items of a scrolling list that are near the visible area and tells Lua when the
// list moved.
class WrapGrid : public engine::Behaviour {
  ENGINE_OBJECT(WrapGrid, engine::Behaviour)

 public:
  // Saved fields.
  std::string key = "move";  // the move action called after each wrap
  float Offset = 100.0f;     // pixels beyond the visible area inside which items stay shown
};

}  // namespace Vesk
