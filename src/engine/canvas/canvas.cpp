/*
 * Places overlay canvases and registers enabled canvases with the canvas pass. Awake adds a
 * RectTransform if there is none, which PlaceOnScreen then relies on. OnEnable places the canvas
 * at once instead of waiting for the next pass, which repeats the placement and so follows changes
 * of the screen size.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_update.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

void DescribeCanvas(TypeBuilder<Canvas>& type) {
  type.Field("renderMode", &Canvas::renderMode).Field("worldCamera", &Canvas::worldCamera);
}

}  // namespace

ENGINE_DEFINE_TYPE(Canvas, "engine.Canvas", &DescribeCanvas)

Camera* Canvas::eventCamera() const {
  return renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : worldCamera.get();
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Canvas::Of(const Component& component) { return component.GetComponentInParent<Canvas>(); }

void Canvas::PlaceOnScreen() {
  if (renderMode != RenderMode::ScreenSpaceOverlay) return;
  Transform* place = transform();
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  place->set_position(Vector3(screen.x / 2, screen.y / 2, 0.0f));
  place->set_rotation(Quaternion::identity);
  place->set_localScale(Vector3::one);
  RectTransform* rect = rectTransform();
  rect->m_AnchorMin = rect->m_AnchorMax = Vector2::zero;
  rect->m_Pivot = Vector2(0.5f, 0.5f);
  // With both anchors on one point the size delta is the full size. On a 1920 by 1080 screen the
  // centre is (960, 540), and the middle pivot makes the rectangle run from (0, 0) to (1920,
  // 1080).
  rect->set_sizeDelta(screen);
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  PlaceOnScreen();
  CanvasUpdate::Add(this);
}

void Canvas::OnDisable() { CanvasUpdate::Remove(this); }

}  // namespace engine
