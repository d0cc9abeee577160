#pragma once

#include <memory>

#include "engine/assets/material.h"
#include "engine/core/component.h"

namespace Halcyra {

// The material that a component on a rendered object writes into: slot materialIndex of the own
// (per-object) materials of the object's renderer, so the shared materials stay untouched. Without
// a renderer, or with an index outside its materials, none, with an error naming the component.
std::shared_ptr<engine::Material> OwnMaterialAt(const engine::Component& owner, int materialIndex);

}  // namespace Halcyra
