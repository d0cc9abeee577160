/*
 * Detects the request to open the overlay, by hot key or by repeated taps on set screen areas, and
 * draws pulsing tips over those areas. Hotspots are stored as fractions and turned into pixels by
 * ScreenRect, which hit testing and drawing share. CheckTrigger keeps the tap count and time
 * between calls and should run once per frame, because a release stays visible for that whole
 * frame and would be counted again.
 */
#include "foundation/diagnostics_hotspot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"

namespace Halcyra {

namespace {

constexpr float kTapInterval = 0.5f;

}  // namespace

const engine::RecordInfo& DiagnosticsHotspot::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<DiagnosticsHotspot>(
      "Halcyra.DiagnosticsHotspot", [](engine::RecordBuilder<DiagnosticsHotspot>& record) {
        record.Field("hotKeys", &DiagnosticsHotspot::hotKeys)
            .Field("hotSpots", &DiagnosticsHotspot::hotSpots);
      });
  return info;
}

engine::Rect DiagnosticsHotspot::ScreenRect(const engine::Rect& hotSpot) {
  // The longer side scales both axes, so a square stays square and keeps its size when the screen
  // rotates. At 1920 by 1080, a width and height of 0.1 are both 192 pixels.
  const float side = static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
  return {hotSpot.x * side, hotSpot.y * side, hotSpot.width * side, hotSpot.height * side};
}

bool DiagnosticsHotspot::InsideAny(engine::Vector2 fromBottom) const {
  // Input counts y from the bottom and the rectangles from the top: at height 1080, a y of 1000
  // becomes 80.
  const engine::Vector2 fromTop(fromBottom.x, static_cast<float>(engine::Screen::height()) - fromBottom.y);
  return std::any_of(hotSpots.begin(), hotSpots.end(),
                     [fromTop](const engine::Rect& spot) { return ScreenRect(spot).Contains(fromTop); });
}

// A touch that ended, or a primary-button release, this frame inside a hotspot.
bool DiagnosticsHotspot::Tapped() const {
  for (const engine::Touch& touch : engine::Input::touches()) {
    if (touch.phase == engine::TouchPhase::Ended && InsideAny(touch.position)) return true;
  }
  if (!engine::Input::GetMouseButtonUp(0)) return false;
  const engine::Vector3 mouse = engine::Input::mousePosition();
  return InsideAny({mouse.x, mouse.y});
}

bool DiagnosticsHotspot::CheckTrigger() {
  if (std::any_of(hotKeys.begin(), hotKeys.end(),
                  [](engine::KeyCode key) { return engine::Input::GetKeyDown(key); })) {
    return true;
  }
  if (!Tapped()) return false;
  // Unscaled time keeps the tap rhythm independent of slowed or paused game time.
  const float now = engine::Time::unscaledTime();
  // Three taps trigger, each less than 0.5 seconds after the one before: taps at 10.0, 10.3 and
  // 10.6 give counts 0, 1 and 2. A longer gap makes the tap the first of a new series.
  if (now - lastTapTime_ >= kTapInterval) {
    tapCount_ = 0;
  } else if (++tapCount_ > 1) {
    return true;
  }
  lastTapTime_ = now;
  return false;
}

void DiagnosticsHotspot::DrawHotspotTips() {
  // Visible while the sine exceeds 0.5, a third of each cycle of about 6.3 seconds, with a peak
  // alpha of 0.5 * 0.6 = 0.3.
  const float alpha = std::clamp(std::sin(engine::Time::time()) - 0.5f, 0.0f, 1.0f) * 0.6f;
  DrawTips({1, 1, 1, alpha});
}

void DiagnosticsHotspot::DrawErrorTips() {
  // The same pulse, four times as fast and in red.
  const float alpha = std::clamp(std::sin(4 * engine::Time::time()) - 0.5f, 0.0f, 1.0f) * 0.6f;
  DrawTips({1, 0, 0, alpha});
}

void DiagnosticsHotspot::DrawTips(engine::Color color) {
  if (!tipTexture_) tipTexture_ = engine::Texture2D::whiteTexture();
  const engine::Color saved = engine::GUI::color();
  engine::GUI::set_color(color);
  for (const engine::Rect& spot : hotSpots) {
    engine::GUI::DrawTexture(ScreenRect(spot), tipTexture_, engine::ScaleMode::StretchToFill, true);
  }
  // Restored so that the tip's tint and alpha do not carry over to whatever is drawn next.
  engine::GUI::set_color(saved);
}

}  // namespace Halcyra
