#include "widgets/ui_basic_sprite.h"

#include <algorithm>
#include <cmath>

namespace widgets {

void DescribeUIBasicSprite(engine::TypeBuilder<UIBasicSprite>& type) {
  type.Field("type", &UIBasicSprite::type_).Field("fillAmount", &UIBasicSprite::fillAmount_);
}

void UIBasicSprite::set_type(int32_t type) {
  if (type_ == type) return;
  type_ = type;
  MarkChanged();
}

void UIBasicSprite::set_fillAmount(float amount) {
  if (std::isnan(amount)) return;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  MarkChanged();
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UIBasicSprite, "UIBasicSprite", &widgets::DescribeUIBasicSprite)
