/*
 * Switches the look and touch response of buttons for scripts, and answers a few screen questions.
 * The six button operations differ only in the ButtonParts they pass to SetButton, which resolves
 * the handle, treats the button's own components, then walks its direct children. Labels go
 * through a colour helper component, while sprites and textures are tinted directly. A static
 * initializer registers the calls.
 */
#include "luabridge/ui_game_object_to_lua.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "luabind/class_registry.h"
#include "luabridge/component_to_lua.h"
#include "ui/panel_manager.h"
#include "ui/set_label_color_helper.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_texture.h"

namespace BrumelFramework {

namespace {

// Which parts of a button's look an operation switches.
struct ButtonParts {
  // The operations below fill this struct by position, so the order of the fields must match their
  // brace lists: labels, sprite, childSprites, collider.
  bool labels;
  bool sprite;
  bool childSprites;
  bool collider;
};

void ShowLabel(engine::GameObject& child, bool enable) {
  auto* helper = child.GetComponent<SetLabelColorHelper>();
  // The helper is added the first time a label is switched and found again on later calls.
  if (!helper) helper = child.AddComponent<SetLabelColorHelper>();
  // Runs before either colour change, so that the label's own effect colour is read before grey
  // can replace it.
  helper->GetSelfEffectColor();
  if (enable) {
    helper->ChangeEffectColorToNormal();
  } else {
    helper->ChangeEffectColorToGary();
  }
}

void SetButton(int32_t objHandle, int32_t enable, ButtonParts parts, const char* operation) {
  // Resolved before anything is changed, so a bad handle leaves no button half switched.
  engine::GameObject& button = RequireGameObject(objHandle, "UIGameObjectToLua", operation);
  const bool on = enable != 0;
  const engine::Color look = on ? engine::Color::white : engine::Color::black;
  if (parts.sprite) {
    if (auto* sprite = button.GetComponent<widgets::UISprite>()) sprite->set_color(look);
  }
  if (parts.collider) {
    // Parts are optional: a button without a collider, or without a sprite above, is passed over
    // silently.
    if (auto* collider = button.GetComponent<engine::BoxCollider>()) collider->enabled = on;
  }
  // Operations that leave the children alone stop here and skip building the child list.
  if (!parts.labels && !parts.childSprites) return;
  const engine::Transform& node = *button.transform();
  // The children are gathered before any is changed, so the second loop does not depend on the
  // child list staying the same while components are added. Refs are held so that an entry whose
  // object is gone can be skipped.
  std::vector<engine::Ref<engine::GameObject>> children;
  for (int i = 0; i < node.childCount(); ++i) children.emplace_back(node.GetChild(i)->gameObject());
  for (const engine::Ref<engine::GameObject>& entry : children) {
    engine::GameObject* child = entry.get();
    if (!child) continue;
    // ShowLabel is limited to children with a label, so other children do not gain a colour
    // helper.
    if (parts.labels && child->GetComponent<widgets::UILabel>()) ShowLabel(*child, on);
    if (!parts.childSprites) continue;
    // A child with both a sprite and a texture has both tinted; the tests do not exclude each
    // other.
    if (auto* sprite = child->GetComponent<widgets::UISprite>()) sprite->set_color(look);
    if (auto* texture = child->GetComponent<widgets::UITexture>()) texture->set_color(look);
  }
}

}  // namespace

void UIGameObjectToLua::SetButtonEnabled(int32_t objHandle, int32_t enable) {
  SetButton(objHandle, enable, {true, true, false, true}, "SetButtonEnabled");
}

void UIGameObjectToLua::SetButtonEnabledNoGray(int32_t objHandle, int32_t enable) {
  // The look stays as it was, and only the response to touches changes.
  SetButton(objHandle, enable, {false, false, false, true}, "SetButtonEnabledNoGray");
}

void UIGameObjectToLua::SetButtonEnabledAllGray(int32_t objHandle, int32_t enable) {
  SetButton(objHandle, enable, {false, true, true, true}, "SetButtonEnabledAllGray");
}

void UIGameObjectToLua::SetButtonEnabledSimple(int32_t objHandle, int32_t enable) {
  // The collider is left as it is, so greying the sprite this way does not by itself stop touches.
  SetButton(objHandle, enable, {false, true, false, false}, "SetButtonEnabledSimple");
}

void UIGameObjectToLua::SetButtonEnabledLaAndSp(int32_t objHandle, int32_t enable) {
  SetButton(objHandle, enable, {true, true, true, false}, "SetButtonEnabledLaAndSp");
}

void UIGameObjectToLua::SetButtonEnabledSpOnly(int32_t objHandle, int32_t enable) {
  SetButton(objHandle, enable, {false, true, true, false}, "SetButtonEnabledSpOnly");
}

engine::Vector2 UIGameObjectToLua::GetTouchPoint() {
  const widgets::UICamera::Touch* touch = widgets::UICamera::currentTouch();
  if (!touch) return {};
  // Moves the origin from the screen's corner to its centre: on a 1280 by 720 screen, a touch at
  // (1000, 360) gives (360, 0). The result is in pixels, without the UI scale used by the size
  // getters below.
  return {touch->position.x - static_cast<float>(engine::Screen::width()) * 0.5f,
          touch->position.y - static_cast<float>(engine::Screen::height()) * 0.5f};
}

float UIGameObjectToLua::GetScreenWigth() {
  // A width of 1920 pixels with a scale of 0.5 gives 960.
  return static_cast<float>(engine::Screen::width()) * Vesk::PanelManager::GetScreenScale();
}

float UIGameObjectToLua::GetScreenHeight() {
  return static_cast<float>(engine::Screen::height()) * Vesk::PanelManager::GetScreenScale();
}

void UIGameObjectToLua::ResetLabelBoxColliderSize(int32_t objHandle) {
  engine::GameObject& object = RequireGameObject(objHandle, "UIGameObjectToLua", "ResetLabelBoxColliderSize");
  auto* collider = object.GetComponent<engine::BoxCollider>();
  const auto* label = object.GetComponent<widgets::UILabel>();
  // Both components are needed; with either missing the call does nothing and reports no error.
  if (!collider || !label) return;
  collider->center = engine::Vector3::zero;
  // Copies the label's size as it is now, so the call has to be repeated after the label's size
  // changes.
  collider->size = {static_cast<float>(label->width()), static_cast<float>(label->height()), 0.0f};
}

void UIGameObjectToLua::Register(luabind::ClassRegistry& registry) {
  using U = UIGameObjectToLua;
  registry.StaticClass("BrumelFramework.UIGameObjectToLua")
      .Function("SetButtonEnabled", &U::SetButtonEnabled)
      .Function("SetButtonEnabledNoGray", &U::SetButtonEnabledNoGray)
      .Function("SetButtonEnabledAllGray", &U::SetButtonEnabledAllGray)
      .Function("SetButtonEnabledSimple", &U::SetButtonEnabledSimple)
      .Function("SetButtonEnabledLaAndSp", &U::SetButtonEnabledLaAndSp)
      .Function("SetButtonEnabledSpOnly", &U::SetButtonEnabledSpOnly)
      .Function("GetTouchPoint", &U::GetTouchPoint)
      .Function("GetScreenWigth", &U::GetScreenWigth)
      .Function("GetScreenHeight", &U::GetScreenHeight)
      .Function("ResetLabelBoxColliderSize", &U::ResetLabelBoxColliderSize);
}

namespace {

// The initializer runs Register as a side effect of setting this constant, so no other code here
// has to call it.
const bool kRegistered = [] {
  UIGameObjectToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
