/*
 * Builds a cubemap as a square texture of the face size and rejects sizes below 1.
 */
#include "engine/assets/cubemap.h"

#include <stdexcept>
#include <string>

namespace engine {

ENGINE_DEFINE_TYPE(Cubemap, "Cubemap")

Cubemap::Cubemap(int faceSize) : Texture(faceSize, faceSize) {
  if (faceSize <= 0)
    throw std::invalid_argument("Cubemap face size must be positive, got " + std::to_string(faceSize));
}

}  // namespace engine
