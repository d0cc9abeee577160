#pragma once

#include "engine/core/behaviour.h"

namespace widgets {

// A text input field.
class UIInput : public engine::Behaviour {
  ENGINE_OBJECT(UIInput, engine::Behaviour)
};

// A switch that is on or off, alone or in a group.
class UIToggle : public engine::Behaviour {
  ENGINE_OBJECT(UIToggle, engine::Behaviour)
};

// A value from 0 to 1 set by dragging a thumb.
class UISlider : public engine::Behaviour {
  ENGINE_OBJECT(UISlider, engine::Behaviour)
};

}  // namespace widgets
