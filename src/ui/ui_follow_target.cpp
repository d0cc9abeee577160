/*
 * Each frame projects the followed object's world position to the screen, then carries that point
 * onto this object's own rectangle and moves the object there. Awake has to find the rectangle
 * first, and Update does nothing while the target, canvas, rectangle or camera is absent.
 */
#include "ui/ui_follow_target.h"

namespace Halcyra {

namespace {

void DescribeUIFollowTarget(engine::TypeBuilder<UIFollowTarget>& type) {
  type.Field("target", &UIFollowTarget::target)
      .Field("gameCamera", &UIFollowTarget::gameCamera)
      .Field("canvas", &UIFollowTarget::canvas);
}

}  // namespace

ENGINE_DEFINE_TYPE(UIFollowTarget, "Halcyra.UIFollowTarget", &DescribeUIFollowTarget)

void UIFollowTarget::Awake() { rect_ = GetComponent<engine::RectTransform>(); }

void UIFollowTarget::Update() {
  const engine::Transform* followed = target.get();
  const engine::Canvas* shownOn = canvas.get();
  const engine::RectTransform* rect = rect_.get();
  engine::Camera* camera = gameCamera ? gameCamera.get() : engine::Camera::main();
  if (!followed || !shownOn || !rect || !camera) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(followed->position());
  const engine::Camera* uiCamera =
      shownOn->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : shownOn->worldCamera.get();
  engine::Vector3 world;
  // When the conversion reports failure, the object keeps the position it already had.
  if (engine::RectTransform::ScreenPointToWorldPointInRectangle(*rect, {screen.x, screen.y}, uiCamera,
                                                                world)) {
    transform()->set_position(world);
  }
}

}  // namespace Halcyra
