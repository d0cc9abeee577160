#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"

namespace engine {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

// A 2D texture whose pixels live in memory, row by row from the bottom row up. Nothing is drawn:
// Apply only counts the uploads a renderer would make.
class Texture2D : public Texture {
  ENGINE_OBJECT(Texture2D, Texture)

 public:
  Texture2D() : Texture2D(2, 2) {}
  // Without a mip chain the texture has its full-size level only.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

  // A 4 × 4 opaque white texture, made once and kept for the life of the program.
  static const std::shared_ptr<Texture2D>& whiteTexture();

  TextureFormat format() const { return format_; }
  // Levels from the full size down to 1 × 1, or 1 without a mip chain.
  int mipmapCount() const;
  bool isReadable() const { return readable_; }
  int applyCount() const { return applyCount_; }

  // Pixel (x, y) with (0, 0) at the lower left; coordinates outside wrap by the wrap mode. Reading or
  // writing pixels of a texture that is no longer readable is a console error.
  Color GetPixel(int x, int y) const;
  // The bilinear sample at (u, v), with texel centres at ((i + 0.5) / width, (j + 0.5) / height);
  // the neighbours beyond the edges wrap by the wrap mode.
  Color GetPixelBilinear(float u, float v) const;
  // Ignored outside the texture.
  void SetPixel(int x, int y, Color color);
  std::vector<Color> GetPixels() const;
  // Needs exactly width × height colours; false otherwise, and nothing changes.
  bool SetPixels(const std::vector<Color>& colors);
  std::vector<Color32> GetPixels32() const;
  bool SetPixels32(const std::vector<Color32>& colors);
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  // Copies the pixels of `source` (in pixels of the active render texture, from its lower left) to
  // (destX, destY) of this texture; what lies outside either texture is skipped. Without an active
  // render texture nothing is copied and the console reports it.
  void ReadPixels(Rect source, int destX, int destY);

  // Replaces size, format and pixels with a PNG or JPG image. False, with the texture unchanged,
  // for anything that does not decode.
  bool LoadImage(std::string_view bytes);
  std::string EncodeToPNG() const;
  std::string EncodeToJPG(int quality = 75) const;

 private:
  size_t IndexOf(int x, int y) const;

  TextureFormat format_;
  bool mipChain_;
  std::vector<Color32> pixels_;
  bool readable_ = true;
  int applyCount_ = 0;
};

}  // namespace engine
