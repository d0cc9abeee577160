#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/math/bounds.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "widgets/ui_event_receiver.h"

namespace widgets {

class UIPanel;

// Scrolls the content of the clipping panel on its object: the widgets below the object. Moving the
// content moves the panel's object and shifts the clip offset back as much, so the clip region stays
// where it was on screen while the content slides under it (the panel's clip-moved callback runs).
//
// A drag (forwarded by a drag-scroll view, usually on the items) begins with Press(true); the first
// Drag runs onDragStarted, each one moves the content with the touch along the allowed movement, and
// Press(false), from input or from code, ends it and runs onDragFinished when a drag had started.
// After the release the content keeps the speed of the last frame's drag (with a drag effect) and
// slows by exp(-9 * dt) a frame on unscaled time, stopping below 1 pixel a second. With momentum and
// spring, content left outside the clip region where it could fit (or, larger than the region, not
// covering it) springs back (SpringPanel, strength 13).
class UIScrollView : public engine::Behaviour {
  ENGINE_OBJECT(UIScrollView, engine::Behaviour)

 public:
  enum class Movement : int32_t { Horizontal = 0, Vertical = 1, Unrestricted = 2 };
  enum class DragEffect : int32_t { None = 0, Momentum = 1, MomentumAndSpring = 2 };

  static constexpr float kMomentumDamping = 9.0f;
  static constexpr float kSpringStrength = 13.0f;

  // Saved fields.
  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;

  // Each replaces the previous one when set.
  std::function<void()> onDragStarted;
  std::function<void()> onDragFinished;

  // The panel on the view's object; nullptr when there is none.
  UIPanel* panel() const;
  bool canMoveHorizontally() const { return movement != Movement::Vertical; }
  bool canMoveVertically() const { return movement != Movement::Horizontal; }
  // The box of the content's enabled widgets, in the view's space.
  engine::Bounds bounds() const;
  bool isPressed() const { return pressed_; }
  // In the view's units a second.
  engine::Vector3 currentMomentum() const { return momentum_; }
  void set_currentMomentum(engine::Vector3 momentum) { momentum_ = momentum; }

  void Press(bool pressed);
  // A drag of the pressing touch by the screen delta; without a touch being handled (a call from
  // code) the delta is taken in the view's own units.
  void Drag(engine::Vector2 screenDelta);
  // Moves the content by an offset in the view's own units.
  void MoveRelative(engine::Vector3 relative);
  // Stops moving and brings the content's top (vertical) or left edge (horizontal; both when
  // unrestricted) to the clip region's.
  void ResetPosition();
  // Stops a spring movement of the view under way.
  void DisableSpring();
  // What the content must move to lie where the clip region wants it (see above), along the allowed
  // movement; zero when it does.
  engine::Vector3 ConstrainOffset() const;
  // Springs the content back when it is out of place; true when it was.
  bool RestrictWithinBounds();
  // Recomputes the content's box after the content or the view moved (there are no scroll bars to
  // follow it).
  void UpdatePosition();
  // The content's box as of the last position update.
  const engine::Bounds& contentBounds() const { return contentBounds_; }

 protected:
  void LateUpdate() override;

 private:
  // The touch's movement on the view's plane, in the view's units, along the allowed movement.
  engine::Vector3 DragOffset(engine::Vector2 screenDelta) const;
  engine::Vector3 Allowed(engine::Vector3 offset) const;

  engine::Vector3 momentum_;
  engine::Bounds contentBounds_;
  engine::Vector3 frameMove_;  // dragged since the last late update
  bool pressed_ = false;
  bool dragStarted_ = false;
};

// Forwards the presses and drags of its object to a scroll view: the one set, else the one found on
// or above the object when it starts. Presses and drags need it enabled; releases always go through,
// and disabling it while it presses releases the view.
class UIDragScrollView : public engine::Behaviour, public UIEventReceiver {
  ENGINE_OBJECT(UIDragScrollView, engine::Behaviour)

 public:
  // Saved field.
  engine::Ref<UIScrollView> scrollView;

  void OnPress(bool pressed) override;
  void OnDrag(engine::Vector2 delta) override;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  bool pressing_ = false;
};

}  // namespace widgets
