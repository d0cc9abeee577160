#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

namespace Vesk {

// A chat-like list: items appended one by one are laid out top to bottom in a clipped, draggable panel.
class UIDownUpView : public engine::Behaviour {
  ENGINE_OBJECT(UIDownUpView, engine::Behaviour)

 public:
  // Saved fields.
  std::int32_t max_count = 20;
  float fresh_delta_time = 1.0f;
  bool is_auto_jump = true;  // spring to the bottom after layouts
};

}  // namespace Vesk
