#pragma once

#include <cstdint>

#include "engine/core/math/vector2.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts switch buttons, named by object handle, between their enabled and greyed looks, and ask a
// few screen questions. The button operations and ResetLabelBoxColliderSize fail the call when the
// handle names no object. A button's look has four parts, each switched by some operations only:
// its label children's effect colours (grey, or the colour each had when first met), its own atlas
// sprite's colour and its sprite and texture children's colours (white, or black for greyed), and
// whether its box collider takes touches. Only direct children count.
class UIGameObjectToLua {
 public:
  // Labels, own sprite, collider.
  static void SetButtonEnabled(int32_t objHandle, int32_t enable);
  // Collider.
  static void SetButtonEnabledNoGray(int32_t objHandle, int32_t enable);
  // Own sprite, child sprites and textures, collider.
  static void SetButtonEnabledAllGray(int32_t objHandle, int32_t enable);
  // Own sprite.
  static void SetButtonEnabledSimple(int32_t objHandle, int32_t enable);
  // Labels, own sprite, child sprites and textures.
  static void SetButtonEnabledLaAndSp(int32_t objHandle, int32_t enable);
  // Own sprite, child sprites and textures.
  static void SetButtonEnabledSpOnly(int32_t objHandle, int32_t enable);

  // The screen position of the touch being handled, from the screen's centre; (0, 0) for none.
  static engine::Vector2 GetTouchPoint();
  // The screen's size in pixels times the panel manager's UI screen scale.
  static float GetScreenWigth();
  static float GetScreenHeight();
  // With both a box collider and a label on the object: centres the collider and sizes it to the
  // label (depth 0).
  static void ResetLabelBoxColliderSize(int32_t objHandle);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
