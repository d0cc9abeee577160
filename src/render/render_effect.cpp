#include "render/render_effect.h"

#include "engine/core/application.h"

namespace Halcyra {

ENGINE_DEFINE_TYPE(RenderEffect, "Halcyra.RenderEffect")

void RenderEffect::Register() {
  if (effectNode) return;
  RenderEffectManager* owner = EffectManager();
  if (!owner) return;
  listOwner = owner;
  inStaticList = IsStatic() && engine::Application::isPlaying();
  effectNode = inStaticList ? owner->AddStaticEffect(this) : owner->AddDynamicEffect(this);
}

// The node leaves the list it was put in, whatever IsStatic and the play mode say now.
void RenderEffect::Unregister() {
  if (!effectNode) return;
  if (inStaticList) {
    listOwner->RemoveStaticEffect(*effectNode);
  } else {
    listOwner->RemoveDynamicEffect(*effectNode);
  }
  effectNode.reset();
  listOwner = nullptr;
}

}  // namespace Halcyra
