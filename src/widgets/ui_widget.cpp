#include "widgets/ui_widget.h"

namespace widgets {

void DescribeUIWidget(engine::TypeBuilder<UIWidget>& type) { type.Field("color", &UIWidget::color_); }

void DescribeUITexture(engine::TypeBuilder<UITexture>& type) {
  type.Field("mainTexture", &UITexture::mainTexture_);
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UIWidget, "UIWidget", &widgets::DescribeUIWidget)
ENGINE_DEFINE_TYPE(widgets::UISprite, "UISprite")
ENGINE_DEFINE_TYPE(widgets::UITexture, "UITexture", &widgets::DescribeUITexture)
