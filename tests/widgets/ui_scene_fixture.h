#pragma once

#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_root.h"
#include "widgets/ui_widget.h"

namespace widgets_testing {

// A UI root over the default 1920 x 1080 virtual screen, seen by a UI camera (orthographic size 1)
// that stands behind the widgets: screen point (960 + x, 540 + y) lands on (x, y) of the root's space.
struct UIScene {
  engine::GameObject* root = nullptr;
  widgets::UICamera* uiCamera = nullptr;
};

inline engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                                 engine::Vector3 position = {}) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->transform()->SetParent(parent->transform(), false);
  child->transform()->set_localPosition(position);
  return child;
}

inline UIScene BuildUIScene() {
  UIScene scene;
  scene.root = engine::GameObject::Create("UI Root");
  scene.root->AddComponent<widgets::UIRoot>();
  engine::GameObject* camera = Child(scene.root, "Camera", {0.0f, 0.0f, -500.0f});
  auto* view = camera->AddComponent<engine::Camera>();
  view->orthographic = true;
  view->orthographicSize = 1.0f;
  scene.uiCamera = camera->AddComponent<widgets::UICamera>();
  return scene;
}

inline widgets::UIPanel* AddPanel(engine::GameObject* parent, const std::string& name, int32_t depth) {
  auto* panel = Child(parent, name)->AddComponent<widgets::UIPanel>();
  panel->depth = depth;
  return panel;
}

template <class W>
W* AddWidget(engine::GameObject* parent, const std::string& name, int32_t depth,
             engine::Vector3 position = {}, int32_t width = 100, int32_t height = 100) {
  auto* widget = Child(parent, name, position)->AddComponent<W>();
  widget->set_depth(depth);
  widget->SetDimensions(width, height);
  return widget;
}

// A collider of the widget's size on its object.
inline engine::BoxCollider* Clickable(widgets::UIWidget* widget) {
  auto* collider = widget->gameObject()->AddComponent<engine::BoxCollider>();
  collider->size = {static_cast<float>(widget->width()), static_cast<float>(widget->height()), 0.0f};
  return collider;
}

inline engine::Vector2 Screen(float x, float y) { return {960.0f + x, 540.0f + y}; }

// One frame with one touch in the given phase at the root-space point.
inline void TouchFrame(engine::TouchPhase phase, float x, float y, int finger = 1) {
  engine::Touch touch;
  touch.fingerId = finger;
  touch.position = Screen(x, y);
  touch.phase = phase;
  engine::Input::SetTouches({touch});
  engine::Engine::Instance().Step(0.02);
}

// A touch that goes down at `from`, moves through `path` and is released at its last point.
inline void Swipe(engine::Vector2 from, const std::vector<engine::Vector2>& path) {
  TouchFrame(engine::TouchPhase::Began, from.x, from.y);
  for (size_t i = 0; i + 1 < path.size(); ++i) TouchFrame(engine::TouchPhase::Moved, path[i].x, path[i].y);
  const engine::Vector2 end = path.empty() ? from : path.back();
  TouchFrame(engine::TouchPhase::Ended, end.x, end.y);
}

// A fresh engine with the UI scene built and no input.
class UISceneTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Input::Reset();
    const UIScene scene = BuildUIScene();
    root = scene.root;
    uiCamera = scene.uiCamera;
  }
  void TearDown() override {
    engine::Input::Reset();
    EngineTest::TearDown();
  }

  engine::GameObject* root = nullptr;
  widgets::UICamera* uiCamera = nullptr;
};

}  // namespace widgets_testing
