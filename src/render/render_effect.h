#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "render/render_effect_manager.h"

namespace Halcyra {

class HalcyraRenderer;

// An effect that a render-effect manager applies to the renderers it takes effect on. It joins its
// manager's static list (when static, in play mode) or dynamic list when it wakes and, if it has
// left, when enabled; it leaves the list that holds it when disabled or destroyed. Subclasses that
// override Awake, OnEnable, OnDisable or OnDestroy call the base.
class RenderEffect : public engine::Behaviour {
  ENGINE_OBJECT(RenderEffect, engine::Behaviour)

 public:
  virtual bool IsStatic() const = 0;
  virtual RenderEffectManager* EffectManager() const = 0;
  virtual bool IsTakeEffect(HalcyraRenderer& renderer) = 0;

  bool isRegistered() const { return effectNode.has_value(); }

 protected:
  void Awake() override { Register(); }
  void OnEnable() override { Register(); }
  void OnDisable() override { Unregister(); }
  void OnDestroy() override { Unregister(); }

 private:
  friend class RenderEffectManager;
  void Register();
  void Unregister();

  std::optional<RenderEffectManager::EffectNode> effectNode;
  RenderEffectManager* listOwner = nullptr;  // the manager whose list holds the node
  bool inStaticList = false;
};

}  // namespace Halcyra
