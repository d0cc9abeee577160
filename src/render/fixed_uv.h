#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math/vector2.h"

// Sets a texture offset and tiling on its object's own material once, when it starts; the defaults
// write nothing. Without a renderer, or with a materialIndex outside its materials, it does nothing
// (one error).
class FixedUv : public engine::Behaviour {
  ENGINE_OBJECT(FixedUv, engine::Behaviour)

 public:
  void Refresh();

  // Saved fields.
  std::int32_t materialIndex = 0;
  std::string texName = "_MainTex";
  engine::Vector2 uvTiling{1.0f, 1.0f};
  engine::Vector2 uvOffset{0.0f, 0.0f};

 protected:
  void Start() override { Refresh(); }
};
