#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/math/color.h"

namespace engine {

// The colour formats of render textures; the numbers are the engine's, which scripts pass.
enum class RenderTextureFormat {
  ARGB32 = 0,
  Depth = 1,
  ARGBHalf = 2,
  Shadowmap = 3,
  RGB565 = 4,
  ARGB4444 = 5,
  ARGB1555 = 6,
  Default = 7,
  ARGB2101010 = 8,
  DefaultHDR = 9,
  ARGB64 = 10,
  ARGBFloat = 11,
  RGFloat = 12,
  RGHalf = 13,
  RFloat = 14,
  RHalf = 15,
  R8 = 16,
  ARGBInt = 17,
  RGInt = 18,
  RInt = 19,
  BGRA32 = 20,
};

// A texture that cameras and blits render into. Nothing is drawn: its content is a CPU RGBA buffer,
// made on first use, that clears fill and blits copy into, and that Texture2D::ReadPixels reads
// while the texture is active.
class RenderTexture : public Texture {
  ENGINE_OBJECT(RenderTexture, Texture)

 public:
  // What a temporary is made of; the temporary pool reuses a released one of the same description.
  struct Descriptor {
    int width = 0;
    int height = 0;
    int depthBufferBits = 0;
    RenderTextureFormat format = RenderTextureFormat::Default;
    int antiAliasing = 1;
    bool operator==(const Descriptor&) const = default;
  };

  RenderTexture() : RenderTexture(256, 256, 0) {}
  // A width or height of 0 or less throws std::invalid_argument.
  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);

  // Depth buffer bits: 0, 16 or 24.
  int depth() const { return depth_; }
  void set_depth(int bits) { depth_ = bits; }
  RenderTextureFormat format() const { return format_; }
  // Samples per pixel: 1, 2, 4 or 8; any other number is refused with a console error.
  int antiAliasing() const { return antiAliasing_; }
  void set_antiAliasing(int samples);
  bool isPowerOfTwo() const { return isPowerOfTwo_; }
  void set_isPowerOfTwo(bool powerOfTwo) { isPowerOfTwo_ = powerOfTwo; }
  Descriptor descriptor() const { return {width(), height(), depth_, format_, antiAliasing_}; }

  // Makes the buffer (black and transparent); true. Rendering into the texture makes it as well.
  bool Create();
  bool IsCreated() const { return created_; }
  // Frees the buffer; the next use makes it again.
  void Release();

  // Pixel (x, y) from the lower left; clamped to the texture.
  Color32 GetPixel(int x, int y) const;
  void Clear(Color color);
  // Fills the texture with the source stretched over it (nearest pixel). A source whose pixels the
  // engine does not keep (a cubemap) leaves the texture as it was.
  void CopyResized(const Texture& source);

  // Whether the device renders into the format (the depth and half-float kinds are settings).
  static bool SupportsFormat(RenderTextureFormat format);

  // The texture that pixel reads take from; none by default.
  static RenderTexture* active();
  static void set_active(RenderTexture* texture);

  // A temporary from the pool: a released one of the same description, else a new one. Sizes of 0
  // or less give none, with a console error.
  static std::shared_ptr<RenderTexture> GetTemporary(
      int width, int height, int depthBuffer = 0, RenderTextureFormat format = RenderTextureFormat::Default,
      int antiAliasing = 1);
  // Gives a temporary back to the pool; anything else is reported on the console.
  static void ReleaseTemporary(RenderTexture* texture);
  // Temporaries taken and not given back.
  static int temporaryCount();
  // Forgets the pool and the active texture, for tests.
  static void ResetTemporaries();

 private:
  void EnsureBuffer() const;

  int depth_;
  RenderTextureFormat format_;
  int antiAliasing_ = 1;
  bool isPowerOfTwo_ = false;
  bool created_ = false;
  // The buffer holds one colour until a blit writes pixels of their own.
  mutable std::optional<Color32> fill_;
  mutable std::vector<Color32> pixels_;
};

}  // namespace engine
