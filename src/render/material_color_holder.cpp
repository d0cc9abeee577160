/*
 * Writes the saved colour to the renderer's material under two names during Awake; a colour
 * assigned after that has no effect.
 */
#include "render/material_color_holder.h"

#include "engine/render/renderer.h"

namespace {

void DescribeMaterialColorHolder(engine::TypeBuilder<MaterialColorHolder>& type) {
  type.Field("color", &MaterialColorHolder::color);
}

}  // namespace

ENGINE_DEFINE_TYPE(MaterialColorHolder, "MaterialColorHolder", &DescribeMaterialColorHolder)

void MaterialColorHolder::Awake() {
  if (auto* renderer = GetComponent<engine::Renderer>()) {
    // Tested apart from the renderer, which may have no material.
    if (std::shared_ptr<engine::Material> material = renderer->material()) {
      material->set_color(color);
      material->SetColor(kTintColor, color);
    }
  }
  Destroy(this);
}
