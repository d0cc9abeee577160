#pragma once

#include "engine/core/behaviour.h"

namespace widgets {

// The top of a widget UI: scales its object by 2 / the virtual screen's height, so that one unit
// below it is one pixel of the virtual screen seen by a UI camera of orthographic size 1.
class UIRoot : public engine::Behaviour {
  ENGINE_OBJECT(UIRoot, engine::Behaviour)

 public:
  static float pixelScale();

 protected:
  void Awake() override { ApplyScale(); }
  void Update() override { ApplyScale(); }

 private:
  void ApplyScale();
};

}  // namespace widgets
