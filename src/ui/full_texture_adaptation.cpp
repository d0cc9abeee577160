/*
 * Computes a cover size for a background texture from the screen, the camera's orthographic size
 * and the scales between the object and the UI root. Start and Update both go through
 * internalExecute, which calls Refresh until is_set records a success. A direct Refresh ignores
 * that flag, which is how the size follows a later change of screen.
 */
#include "ui/full_texture_adaptation.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_root.h"
#include "widgets/ui_texture.h"

namespace Vesk {

namespace {

// is_set is saved too, so an object stored with it true keeps its stored size until Refresh is
// called directly.
void DescribeFullTextureAdaptation(engine::TypeBuilder<FullTextureAdaptation>& type) {
  type.Field("is_set", &FullTextureAdaptation::is_set)
      .Field("width", &FullTextureAdaptation::width)
      .Field("height", &FullTextureAdaptation::height);
}

// Whole pixels of a widget side: the size rounded up, when finite and within the widget range.
bool WidgetPixels(double size, int32_t& pixels) {
  const double whole = std::ceil(size);
  // NaN and infinity are refused before the cast, which would be undefined for them; the int32_t
  // maximum is exact in a double, so the upper bound is exact as well.
  if (!std::isfinite(whole) || whole < 0.0 ||
      whole > static_cast<double>(std::numeric_limits<int32_t>::max()))
    return false;
  pixels = static_cast<int32_t>(whole);
  return true;
}

}  // namespace

ENGINE_DEFINE_TYPE(FullTextureAdaptation, "Vesk.FullTextureAdaptation", &DescribeFullTextureAdaptation)

bool FullTextureAdaptation::Refresh() {
  const widgets::UICamera* uiCamera = GetComponentInParent<widgets::UICamera>();
  const engine::Camera* camera = uiCamera ? uiCamera->cachedCamera() : nullptr;
  widgets::UITexture* texture = GetComponent<widgets::UITexture>();
  if (!camera || !texture) return false;
  // One zero field is enough to take both sides from the widget. Only the proportions matter to
  // the result, since k shrinks as w and h grow.
  const bool own = width == 0.0f || height == 0.0f;
  const double w = own ? texture->width() : width;
  const double h = own ? texture->height() : height;
  const double screenWidth = engine::Screen::width();
  const double screenHeight = engine::Screen::height();
  const double scale = ScaleBelowRoot();
  if (w == 0.0 || h == 0.0 || screenWidth == 0.0 || screenHeight == 0.0 || scale == 0.0) return false;
  const double size = camera->orthographicSize;
  // The larger of the two factors wins, so one side fits and the other overhangs. For a 1000 × 500
  // picture on a 1000 × 2000 screen with size 1, 2 > 0.5 gives k = 2000 / 500 = 4 and a 4000 ×
  // 2000 widget; a scale of 2 halves that.
  double k = screenHeight / screenWidth > h / w ? size * screenHeight / h : size * screenWidth / w;
  k /= scale;
  int32_t newWidth = 0;
  int32_t newHeight = 0;
  if (!WidgetPixels(w * k, newWidth) || !WidgetPixels(h * k, newHeight)) return false;
  texture->SetDimensions(newWidth, newHeight);
  is_set = true;
  return true;
}

void FullTextureAdaptation::internalExecute() {
  if (!is_set) Refresh();
}

float FullTextureAdaptation::ScaleBelowRoot() const {
  float scale = 1.0f;
  // Starts at the object itself and stops before the root's own scale is read; without a root it
  // runs to the topmost node.
  for (const engine::Transform* node = transform(); node; node = node->parent()) {
    if (node->gameObject()->GetComponent<widgets::UIRoot>()) break;
    const float x = node->localScale().x;
    if (x != 1.0f) scale *= x;
  }
  return scale;
}

}  // namespace Vesk
