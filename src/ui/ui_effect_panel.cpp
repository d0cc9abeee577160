#include "ui/ui_effect_panel.h"

namespace {

void DescribeUIEffectPanel(engine::TypeBuilder<UIEffectPanel>& type) {
  type.Field("m_Panel", &UIEffectPanel::m_Panel)
      .Field("root_Panel", &UIEffectPanel::root_Panel)
      .Field("m_LayerType", &UIEffectPanel::m_LayerType)
      .Field("m_RenderQueueOffset", &UIEffectPanel::m_RenderQueueOffset)
      .Field("AddQueue", &UIEffectPanel::AddQueue);
}

}  // namespace

ENGINE_DEFINE_TYPE(UIEffectPanel, "UIEffectPanel", &DescribeUIEffectPanel)
