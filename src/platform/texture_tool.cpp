/*
 * Builds cut and scaled copies of a texture on the CPU: each output pixel is one bilinear sample
 * of the source, gathered row by row in a Color32 buffer that is then set on a new texture in one
 * go. The source is not changed. The checks log their own error with the caller's name, so the cut
 * and scale functions just return null when one fails.
 */
#include "platform/texture_tool.h"

#include <string>
#include <vector>

#include "engine/assets/image_decoder.h"
#include "engine/core/console.h"

namespace Vesk {

namespace {

bool IsReadable(const engine::Texture2D& source, const char* caller) {
  if (source.isReadable()) return true;
  engine::Debug::LogError(std::string(caller) + ": the texture '" + source.name() + "' is not readable");
  return false;
}

engine::TextureFormat CutFormat(engine::TextureFormat format) {
  return format == engine::TextureFormat::RGB24 ? engine::TextureFormat::RGBA32 : format;
}

}  // namespace

bool TextureTool::IsAllowedSize(int width, int height, const char* caller) {
  if (width >= 1 && height >= 1 && width <= engine::kMaxImageSide && height <= engine::kMaxImageSide)
    return true;
  engine::Debug::LogError(std::string(caller) + ": a texture of " + std::to_string(width) + " x " +
                          std::to_string(height) + " is outside 1 to " +
                          std::to_string(engine::kMaxImageSide));
  return false;
}

bool TextureTool::IsGiven(const engine::Texture2D* texture, const char* caller) {
  if (texture) return true;
  engine::Debug::LogError(std::string(caller) + ": there is no texture");
  return false;
}

std::shared_ptr<engine::Texture2D> TextureTool::CutTexture(const engine::Texture2D& source, float radius) {
  // The radius is in texture coordinates, where the full width and the full height are both 1, so
  // a texture that is not square is cut to an ellipse. A radius of 0.5 becomes the limit 0.25.
  return CutWithinSquaredDistance(source, radius * radius);
}

std::shared_ptr<engine::Texture2D> TextureTool::CutWithinSquaredDistance(const engine::Texture2D& source,
                                                                         float limit) {
  if (!IsReadable(source, "TextureTool::CutTexture")) return nullptr;
  const int width = source.width();
  const int height = source.height();
  std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const float v = static_cast<float>(y + 1) / static_cast<float>(height);
    const float dv = (v - 0.5f) * (v - 0.5f);
    for (int x = 0; x < width; ++x) {
      const float u = static_cast<float>(x + 1) / static_cast<float>(width);
      engine::Color sample = source.GetPixelBilinear(u, v);
      // For width 100 and limit 0.24, in the row where v is 0.5, x = 0 gives u = 0.01 and 0.49² =
      // 0.2401, so the pixel is cut; x = 1 gives 0.48² = 0.2304 and stays. Only the alpha is
      // zeroed, the sampled colour is kept.
      if ((u - 0.5f) * (u - 0.5f) + dv > limit) sample.a = 0.0f;
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = sample;
    }
  }
  auto cut = std::make_shared<engine::Texture2D>(width, height, CutFormat(source.format()), false);
  cut->SetPixels32(pixels);
  cut->Apply();
  return cut;
}

std::shared_ptr<engine::Texture2D> TextureTool::ScaleTexture(const engine::Texture2D& source, int width,
                                                             int height) {
  // The size is tested before the buffer is made, because a negative side cast to size_t would ask
  // for an enormous vector.
  if (!IsAllowedSize(width, height, "TextureTool::ScaleTexture") ||
      !IsReadable(source, "TextureTool::ScaleTexture")) {
    return nullptr;
  }
  std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Dividing by height, not height - 1, keeps v below 1: scaling to 4 rows samples at 0, 0.25,
    // 0.5 and 0.75.
    const float v = static_cast<float>(y) / static_cast<float>(height);
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          source.GetPixelBilinear(static_cast<float>(x) / static_cast<float>(width), v);
    }
  }
  auto scaled = std::make_shared<engine::Texture2D>(width, height, source.format(), false);
  scaled->SetPixels32(pixels);
  scaled->Apply();
  return scaled;
}

}  // namespace Vesk
