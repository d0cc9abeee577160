#pragma once

#include <memory>
#include <vector>

#include "engine/assets/material.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "widgets/ui_panel.h"

namespace Vesk {

// Hands a widget panel's clip rectangle to the shaders of the effect under its object: every late
// update the corners of the panel's final clip region go from the panel's space through the world to
// the panel's anchor camera's clip space (affine, no perspective divide) and are set as "_Clip"
// (lower-left x, y, upper-right x, y) on the materials gathered when it started.
class UIEffectClip : public engine::Behaviour {
  ENGINE_OBJECT(UIEffectClip, engine::Behaviour)

 public:
  static constexpr const char* kClip = "_Clip";

  // Saved field: the panel whose clip region applies.
  engine::Ref<widgets::UIPanel> panel;

  // Sets "_Clip" now; nothing without the panel's transform, a camera or a renderer.
  void UpdateClip();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Transform> m_panel_transform;
  engine::Ref<engine::Camera> m_cam;
  std::vector<engine::Ref<engine::Renderer>> renderers;
  std::vector<std::shared_ptr<engine::Material>> mats;
};

}  // namespace Vesk
