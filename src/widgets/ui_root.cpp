/*
 * Scales the root's transform from the virtual screen's height; a height below 1 counts as 1,
 * which keeps the division defined.
 */
#include "widgets/ui_root.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/transform.h"

namespace widgets {

float UIRoot::pixelScale() { return 2.0f / static_cast<float>(std::max(engine::Screen::height(), 1)); }

void UIRoot::ApplyScale() {
  const float scale = pixelScale();
  transform()->set_localScale({scale, scale, scale});
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UIRoot, "UIRoot")
