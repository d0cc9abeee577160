#include "engine/canvas/mesh_effects.h"

#include "engine/canvas/graphic.h"

namespace engine {

ENGINE_DEFINE_TYPE(BaseMeshEffect, "engine.BaseMeshEffect")

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::OnEnable() {
  if (Graphic* shown = graphic()) shown->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
  if (Graphic* shown = graphic()) shown->SetVerticesDirty();
}

}  // namespace engine
