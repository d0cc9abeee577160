#pragma once

#include <memory>
#include <vector>

#include "engine/assets/texture2d.h"
#include "engine/core/input.h"
#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/core/type_registry.h"

namespace Halcyra {

// What opens the diagnostics bench: a hot key, or three quick taps on screen hotspots. Saved with the
// overlay component.
class DiagnosticsHotspot {
 public:
  // Key numbers of the engine's input.
  std::vector<engine::KeyCode> hotKeys;
  // x, y, width, height in units of the screen's longer side, y from the top.
  std::vector<engine::Rect> hotSpots;

  // True when the bench is to open this frame: a hot key went down, or a tap on a hotspot came less
  // than 0.5 s (unscaled) after the previous one, which came as quickly after another.
  bool CheckTrigger();
  // Tint every hotspot, white slowly or red quickly pulsing, in screen pixels.
  void DrawHotspotTips();
  void DrawErrorTips();

  // The hotspot's rectangle in pixels from the top-left corner.
  static engine::Rect ScreenRect(const engine::Rect& hotSpot);

  static const engine::RecordInfo& StaticRecord();

 private:
  bool Tapped() const;
  bool InsideAny(engine::Vector2 fromBottom) const;
  void DrawTips(engine::Color color);

  float lastTapTime_ = 0;
  int tapCount_ = 0;
  std::shared_ptr<engine::Texture2D> tipTexture_;
};

}  // namespace Halcyra
