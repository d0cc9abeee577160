#pragma once

#include <memory>

#include "engine/assets/material.h"
#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"

namespace Vesk {

// Shows an icon texture as the main texture of its object's own material, taken when it wakes.
class IconRender : public engine::Behaviour {
  ENGINE_OBJECT(IconRender, engine::Behaviour)

 public:
  // Without a material (no renderer) nothing happens.
  void SetIcon(std::shared_ptr<engine::Texture> texture);

  engine::Renderer* iconRenderer() const { return renderer.get(); }
  const std::shared_ptr<engine::Material>& iconMaterial() const { return material; }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Renderer> renderer;
  std::shared_ptr<engine::Material> material;
};

}  // namespace Vesk
