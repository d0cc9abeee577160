#pragma once

#include <string>

#include "engine/render/camera.h"

namespace Halcyra {

// Camera helpers.
class CameraExtensions {
 public:
  // Writes the camera's target texture as a PNG file, replacing the file atomically (a failed write
  // keeps the old file). False without a target texture, and false with an error when the file
  // cannot be written.
  static bool SaveRenderTextureAsPNG(const engine::Camera& camera, const std::string& fileName);
};

}  // namespace Halcyra
