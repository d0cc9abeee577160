#pragma once

#include <functional>
#include <ostream>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math/rect.h"
#include "engine/core/type_registry.h"
#include "engine/gui/gui_recorder.h"

namespace engine {

// Rectangles read as "(x, y, width, height)" in test failures.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "(" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ")";
}

}  // namespace engine

namespace gui_testing {

// A behaviour whose OnGUI runs the test's layout. Include from one file per test program: it
// registers the class.
class GuiProbe : public engine::Behaviour {
  ENGINE_OBJECT(GuiProbe, engine::Behaviour)

  std::function<void()> draw;

 protected:
  void OnGUI() override {
    if (draw) draw();
  }
};

ENGINE_DEFINE_TYPE(GuiProbe, "Testing.GuiProbe")

inline GuiProbe* MakeGuiProbe(std::function<void()> draw) {
  GuiProbe* probe = engine::GameObject::Create("GuiProbe")->AddComponent<GuiProbe>();
  probe->draw = std::move(draw);
  return probe;
}

inline const engine::GUIRecord& LastGuiRecord() { return engine::GUIRecorder::Instance().lastRecord(); }

// Runs the layout in a pass of its own, outside a frame, and returns the pass's record.
inline const engine::GUIRecord& RunGuiPass(const std::function<void()>& draw) {
  engine::GUIRecorder& recorder = engine::GUIRecorder::Instance();
  recorder.BeginPass();
  draw();
  recorder.EndPass();
  return recorder.lastRecord();
}

}  // namespace gui_testing
