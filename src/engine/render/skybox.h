#pragma once

#include <memory>

#include "engine/assets/material.h"
#include "engine/core/behaviour.h"

namespace engine {

// A camera's own sky: the material it would draw the sky with. Nothing is drawn headless.
class Skybox : public Behaviour {
  ENGINE_OBJECT(Skybox, Behaviour)

 public:
  // Saved field.
  std::shared_ptr<Material> material;
};

}  // namespace engine
