#pragma once

#include <cstdint>

#include "widgets/ui_widget.h"

namespace widgets {

// The common base of the widgets that show a picture: atlas sprites and textures. Its type is kept as
// given (0 simple, 1 sliced, 2 tiled, 3 filled, 4 advanced, 5 to 10 the mirror and fill types); the
// fill amount stays within 0 to 1.
class UIBasicSprite : public UIWidget {
  ENGINE_OBJECT(UIBasicSprite, UIWidget)

 public:
  int32_t type() const { return type_; }
  void set_type(int32_t type);
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0 to 1; NaN changes nothing.
  void set_fillAmount(float amount);

 protected:
  UIBasicSprite() = default;

 private:
  friend void DescribeUIBasicSprite(engine::TypeBuilder<UIBasicSprite>& type);

  int32_t type_ = 0;
  float fillAmount_ = 1.0f;
};

}  // namespace widgets
