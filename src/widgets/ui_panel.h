#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

namespace widgets {

// A panel groups the widgets below it; panels of higher depth draw over those of lower depth.
class UIPanel : public engine::Behaviour {
  ENGINE_OBJECT(UIPanel, engine::Behaviour)

 public:
  // Saved field.
  std::int32_t depth = 0;
};

}  // namespace widgets
