#pragma once

#include "engine/core/behaviour.h"

namespace Vesk {

// Sizes the texture widget on its object, a full-screen background, so that the picture covers the
// screen as the UI camera at or above the object sees it. It tries when it starts, each frame and on
// internalExecute until one Refresh succeeded. Main thread only.
class FullTextureAdaptation : public engine::Behaviour {
  ENGINE_OBJECT(FullTextureAdaptation, engine::Behaviour)

 public:
  // With w × h the picture's size (the widget's own when a field is 0), W × H the screen's, o the
  // camera's orthographic size and s the product of the x scales from the object up to the UI root's
  // object (not included): k = o × H / h when H / W > h / w, else o × W / w; then k / s, and the widget
  // becomes ceil(w × k) × ceil(h × k). False, changing nothing, without a UI camera with a camera above,
  // without a texture widget, when w, h, W, H or s is 0, or when the size is not a finite number of
  // pixels a widget can have.
  bool Refresh();
  // Refresh, unless a Refresh succeeded.
  void internalExecute();

  // Saved fields.
  bool is_set = false;
  float width = 0.0f;
  float height = 0.0f;

 protected:
  void Start() override { internalExecute(); }
  void Update() override { internalExecute(); }

 private:
  // The product of the local x scales up to the UI root's object.
  float ScaleBelowRoot() const;
};

}  // namespace Vesk
