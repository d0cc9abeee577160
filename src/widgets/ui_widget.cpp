#include "widgets/ui_widget.h"

namespace widgets {

void DescribeUITexture(engine::TypeBuilder<UITexture>& type) {
  type.Field("mainTexture", &UITexture::mainTexture_);
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UIWidget, "UIWidget")
ENGINE_DEFINE_TYPE(widgets::UISprite, "UISprite")
ENGINE_DEFINE_TYPE(widgets::UITexture, "UITexture", &widgets::DescribeUITexture)
