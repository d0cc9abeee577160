#include "widgets/ui_panel.h"

namespace widgets {

namespace {

void DescribeUIPanel(engine::TypeBuilder<UIPanel>& type) { type.Field("depth", &UIPanel::depth); }

}  // namespace

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UIPanel, "UIPanel", &widgets::DescribeUIPanel)
