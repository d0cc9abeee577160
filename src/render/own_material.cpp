/*
 * Fetches one material slot from the renderer beside a component, or logs an error and returns
 * null.
 */
#include "render/own_material.h"

#include <string>

#include "engine/core/console.h"
#include "engine/render/renderer.h"

namespace Halcyra {

std::shared_ptr<engine::Material> OwnMaterialAt(const engine::Component& owner, int materialIndex) {
  const std::string who = owner.GetType().name() + " on " + owner.name();
  auto* renderer = owner.GetComponent<engine::Renderer>();
  if (!renderer) {
    engine::Debug::LogError(who + ": the object has no renderer", &owner);
    return nullptr;
  }
  std::vector<std::shared_ptr<engine::Material>> materials = renderer->materials();
  // The size is cast to int to keep the comparison signed. With two materials, 0 and 1 pass while
  // -1 and 2 are reported.
  if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size())) {
    engine::Debug::LogError(who + ": materialIndex=" + std::to_string(materialIndex) +
                                " is outside the renderer's " + std::to_string(materials.size()) +
                                " materials",
                            &owner);
    return nullptr;
  }
  return materials[static_cast<std::size_t>(materialIndex)];
}

}  // namespace Halcyra
