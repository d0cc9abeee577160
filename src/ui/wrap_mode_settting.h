#pragma once

#include <memory>

#include "engine/assets/texture2d.h"
#include "engine/core/behaviour.h"

// Sets the wrap mode of a texture when enabled: repeat when `repeat` is set, else clamp.
class WrapModeSettting : public engine::Behaviour {
  ENGINE_OBJECT(WrapModeSettting, engine::Behaviour)

 public:
  // Saved fields.
  std::shared_ptr<engine::Texture2D> targetTex;
  bool repeat = false;

 protected:
  void OnEnable() override;
};
