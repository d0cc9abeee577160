#pragma once

#include <memory>

#include "engine/assets/texture2d.h"

namespace Vesk {

// Circular cuts and scaling of textures, by bilinear sampling of the source.
class TextureTool {
 public:
  // A new texture of the source's size, without mipmaps. The pixel at column x and row y is the
  // source's sample at u = (x + 1) / width, v = (y + 1) / height (one pixel in), transparent where
  // (u - 0.5)² + (v - 0.5)² is greater than the radius squared. It keeps the source's format unless
  // that has no alpha, which the cut needs: then RGBA32.
  static std::shared_ptr<engine::Texture2D> CutTexture(const engine::Texture2D& source, float radius);
  // The same cut with the limit on the squared distance given directly.
  static std::shared_ptr<engine::Texture2D> CutWithinSquaredDistance(const engine::Texture2D& source,
                                                                     float limit);
  // A new texture of the size, in the source's format, without mipmaps: the pixel at column x and row
  // y is the source's sample at (x / width, y / height). None, with an error, for a size outside
  // 1 to 16384.
  static std::shared_ptr<engine::Texture2D> ScaleTexture(const engine::Texture2D& source, int width,
                                                         int height);

  // Whether a texture of that size may be made; logs an error naming the caller when not.
  static bool IsAllowedSize(int width, int height, const char* caller);
  // Whether a texture was given; logs an error naming the caller when not.
  static bool IsGiven(const engine::Texture2D* texture, const char* caller);
};

}  // namespace Vesk
