#include "widgets/ui_label.h"

namespace widgets {

void DescribeUILabel(engine::TypeBuilder<UILabel>& type) { type.Field("text", &UILabel::text_); }

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UILabel, "UILabel", &widgets::DescribeUILabel)
