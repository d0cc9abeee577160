#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "widgets/ui_panel.h"

// Keeps the render queue and alpha of an effect inside a widget panel in step with that panel.
class UIEffectPanel : public engine::Behaviour {
  ENGINE_OBJECT(UIEffectPanel, engine::Behaviour)

 public:
  enum class Type { Same = 0, Above = 1, Below = 2 };

  // Saved fields.
  engine::Ref<widgets::UIPanel> m_Panel;     // whose render queue the effect follows
  engine::Ref<widgets::UIPanel> root_Panel;  // whose alpha is copied onto m_Panel
  Type m_LayerType = Type::Above;
  std::int32_t m_RenderQueueOffset = 0;
  bool AddQueue = true;  // false lowers the computed queue by 2
};
