#pragma once

#include "engine/assets/texture.h"

namespace engine {

// A texture of six square faces, sampled by direction (reflections, skies). The engine keeps no
// pixels of it: a cubemap is its size, which materials and shader globals point at.
class Cubemap : public Texture {
  ENGINE_OBJECT(Cubemap, Texture)

 public:
  Cubemap() : Cubemap(1) {}
  // A face size of 0 or less throws std::invalid_argument.
  explicit Cubemap(int faceSize);
};

}  // namespace engine
