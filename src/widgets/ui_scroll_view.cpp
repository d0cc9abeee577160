/*
 * Turns drags into movement of a view's content and, after the release, into coasting or a spring
 * back. Drags reach UIScrollView through UIDragScrollView, pass through DragOffset to MoveRelative
 * and add up in frameMove_, which LateUpdate turns into momentum_ once a frame. While pressed,
 * LateUpdate measures speed and moves nothing; after the release it moves the content itself until
 * the speed dies or a SpringPanel takes over. Press(true) must come first, since Drag and
 * Press(false) do nothing without it.
 */
#include "widgets/ui_scroll_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math/vector4.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_spring_panel.h"
#include "widgets/ui_tools.h"

namespace widgets {

namespace {

constexpr float kStopSpeed = 1.0f;           // pixels a second
constexpr float kOutOfPlaceDistance = 0.1f;  // pixels

void DescribeUIScrollView(engine::TypeBuilder<UIScrollView>& type) {
  type.Field("movement", &UIScrollView::movement).Field("dragEffect", &UIScrollView::dragEffect);
}

void DescribeUIDragScrollView(engine::TypeBuilder<UIDragScrollView>& type) {
  type.Field("scrollView", &UIDragScrollView::scrollView);
}

// How far the content [low, high] must move along one axis: a content that fits in the region
// [regionLow, regionHigh] must lie inside it, a larger one must cover it.
float ConstrainAxis(float low, float high, float regionLow, float regionHigh) {
  const bool fits = high - low <= regionHigh - regionLow;
  // Fitting content from 0 to 50 in a region from 100 to 200 moves by 100; larger content from 150
  // to 450 moves by -50, so its low edge meets the region's.
  if (fits ? low < regionLow : low > regionLow) return regionLow - low;
  if (fits ? high > regionHigh : high < regionHigh) return regionHigh - high;
  return 0.0f;
}

void Run(const std::function<void()>& callback) {
  const std::function<void()> call = callback;  // the callback may replace itself
  if (call) call();
}

}  // namespace

UIPanel* UIScrollView::panel() const { return GetComponent<UIPanel>(); }

engine::Bounds UIScrollView::bounds() const {
  return CalculateRelativeWidgetBounds(*transform(), *transform());
}

void UIScrollView::UpdatePosition() { contentBounds_ = bounds(); }

void UIScrollView::Press(bool pressed) {
  if (pressed) {
    pressed_ = true;
    dragStarted_ = false;
    momentum_ = engine::Vector3::zero;
    frameMove_ = engine::Vector3::zero;
    DisableSpring();
    return;
  }
  if (!pressed_) return;
  pressed_ = false;
  const float dt = engine::Time::unscaledDeltaTime();
  // Movement since the last LateUpdate sets the release speed; with none, the speed LateUpdate
  // stored stands, so a release that comes before this frame's drags still coasts.
  if (frameMove_ != engine::Vector3::zero) momentum_ = dt > 0.0f ? frameMove_ / dt : engine::Vector3::zero;
  frameMove_ = engine::Vector3::zero;
  if (dragEffect == DragEffect::None) momentum_ = engine::Vector3::zero;
  if (dragEffect == DragEffect::MomentumAndSpring && RestrictWithinBounds())
    momentum_ = engine::Vector3::zero;
  // The flag is cleared before the callback runs, so a callback that starts a new press finds the
  // view already released.
  const bool dragged = dragStarted_;
  dragStarted_ = false;
  if (dragged) Run(onDragFinished);
}

void UIScrollView::Drag(engine::Vector2 screenDelta) {
  if (!pressed_) return;
  const engine::Vector3 offset = DragOffset(screenDelta);
  if (!dragStarted_) {
    dragStarted_ = true;
    Run(onDragStarted);
    // The started callback may release the view; this delta is then dropped.
    if (!pressed_) return;
  }
  frameMove_ = frameMove_ + offset;
  MoveRelative(offset);
}

void UIScrollView::MoveRelative(engine::Vector3 relative) {
  engine::Transform& self = *transform();
  // The object moves before the clip offset, so the clip-moved callback sees the new position.
  self.set_localPosition(self.localPosition() + relative);
  if (UIPanel* clipping = panel())
    clipping->set_clipOffset(clipping->clipOffset() - engine::Vector2(relative.x, relative.y));
}

void UIScrollView::ResetPosition() {
  DisableSpring();
  momentum_ = engine::Vector3::zero;
  const UIPanel* clipping = panel();
  if (!clipping) return;
  const engine::Bounds content = bounds();
  const engine::Vector4 region = clipping->finalClipRegion();
  engine::Vector3 relative;
  if (canMoveHorizontally()) relative.x = region.x - region.z * 0.5f - content.min().x;
  // The region holds its centre and size: with centre 0 and height 200 the top is 100, so content
  // whose top is at 40 moves up by 60.
  if (canMoveVertically()) relative.y = region.y + region.w * 0.5f - content.max().y;
  MoveRelative(relative);
}

void UIScrollView::DisableSpring() {
  if (SpringPanel* spring = GetComponent<SpringPanel>()) spring->set_enabled(false);
}

engine::Vector3 UIScrollView::ConstrainOffset() const {
  const UIPanel* clipping = panel();
  if (!clipping) return engine::Vector3::zero;
  const engine::Bounds content = bounds();
  const engine::Vector4 region = clipping->finalClipRegion();
  const float x =
      ConstrainAxis(content.min().x, content.max().x, region.x - region.z * 0.5f, region.x + region.z * 0.5f);
  const float y =
      ConstrainAxis(content.min().y, content.max().y, region.y - region.w * 0.5f, region.y + region.w * 0.5f);
  return Allowed({x, y, 0.0f});
}

bool UIScrollView::RestrictWithinBounds() {
  const engine::Vector3 offset = ConstrainOffset();
  if (offset.magnitude() < kOutOfPlaceDistance) return false;
  SpringPanel::Begin(gameObject(), transform()->localPosition() + offset, kSpringStrength);
  return true;
}

void UIScrollView::LateUpdate() {
  const float dt = engine::Time::unscaledDeltaTime();
  if (pressed_) {
    // Measured anew each frame, so a touch held still for a frame drops the speed to zero. 12
    // units dragged in 0.02 s give 600 a second.
    momentum_ = dt > 0.0f ? frameMove_ / dt : engine::Vector3::zero;
    frameMove_ = engine::Vector3::zero;
    return;
  }
  if (momentum_ == engine::Vector3::zero) return;
  // At a dt of 0.02 a speed of 600 falls to about 501, which moves the content about 10 units this
  // frame.
  momentum_ = momentum_ * std::exp(-kMomentumDamping * dt);
  if (momentum_.magnitude() < kStopSpeed) {
    momentum_ = engine::Vector3::zero;
    return;
  }
  MoveRelative(momentum_ * dt);
  // The spring takes over from here; momentum left running would move the view against it.
  if (dragEffect == DragEffect::MomentumAndSpring && RestrictWithinBounds())
    momentum_ = engine::Vector3::zero;
}

engine::Vector3 UIScrollView::DragOffset(engine::Vector2 screenDelta) const {
  const UICamera::Touch* touch = UICamera::currentTouch();
  const UICamera* camera = touch ? touch->pressedCamera.get() : nullptr;
  if (!camera) return Allowed({screenDelta.x, screenDelta.y, 0.0f});
  const engine::Transform& self = *transform();
  // Both points are projected onto the view's plane as it lies now, so their difference is the
  // touch's own movement; if either has no point there, nothing moves.
  const auto now = camera->ScreenPointOnPlane(touch->position, self);
  const auto before = camera->ScreenPointOnPlane(touch->position - screenDelta, self);
  if (!now || !before) return engine::Vector3::zero;
  return Allowed(self.InverseTransformVector(*now - *before));
}

engine::Vector3 UIScrollView::Allowed(engine::Vector3 offset) const {
  return {canMoveHorizontally() ? offset.x : 0.0f, canMoveVertically() ? offset.y : 0.0f, 0.0f};
}

void UIDragScrollView::OnPress(bool pressed) {
  UIScrollView* view = scrollView.get();
  if (pressed) {
    if (!view || !enabled()) return;
    pressing_ = true;
    view->Press(true);
  } else if (pressing_) {
    // Cleared first, so a finish callback that disables this component does not send a second
    // release through OnDisable.
    pressing_ = false;
    if (view) view->Press(false);
  }
}

void UIDragScrollView::OnDrag(engine::Vector2 delta) {
  UIScrollView* view = scrollView.get();
  if (pressing_ && view && enabled()) view->Drag(delta);
}

void UIDragScrollView::Start() {
  if (!scrollView) scrollView = gameObject()->GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnDisable() {
  if (pressing_) OnPress(false);
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UIScrollView, "UIScrollView", &widgets::DescribeUIScrollView)
ENGINE_DEFINE_TYPE(widgets::UIDragScrollView, "UIDragScrollView", &widgets::DescribeUIDragScrollView)
