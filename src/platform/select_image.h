#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace Vesk {

// Picks a head image from the device's pictures or a camera. So far only the component itself.
class SelectImage : public engine::Behaviour {
  ENGINE_OBJECT(SelectImage, engine::Behaviour)

 public:
  // Saved field.
  std::string cameraName;
};

}  // namespace Vesk
