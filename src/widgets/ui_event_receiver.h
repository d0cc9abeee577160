#pragma once

#include "engine/core/math/vector2.h"

namespace widgets {

// A component that hears the widget package's input events on its object (ui_camera.h). Receivers
// hear them whether enabled or not, as the package's messages reach every component.
class UIEventReceiver {
 public:
  virtual ~UIEventReceiver() = default;

  // true when a touch or the primary button goes down on the object, false when it is released.
  virtual void OnPress(bool pressed) { (void)pressed; }
  // A release on the object that was pressed, without a drag in between.
  virtual void OnClick() {}
  // A move of the pressing touch once past the drag threshold, in screen pixels.
  virtual void OnDrag(engine::Vector2 delta) { (void)delta; }
};

}  // namespace widgets
