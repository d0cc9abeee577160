/*
 * Keeps a texture's pixels in pixels_, with row 0 at the bottom, and gives per-pixel, bulk, image
 * file and render texture access to them. SetPixel, SetPixels32 and ReadPixels pass each colour
 * through Conform so that the stored value fits the format, while LoadImage takes the format from
 * the decoded image. Coordinates go through Wrap, by way of IndexOf or directly for bilinear
 * samples. Apply can clear readable_; the pixel getters and setters and ReadPixels then log an
 * error instead, until a successful LoadImage sets it again.
 */
#include "engine/assets/texture2d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/assets/image_decoder.h"
#include "engine/assets/render_texture.h"
#include "engine/core/console.h"

// stb's encoders are compiled here, once for the whole program.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

ENGINE_DEFINE_TYPE(Texture, "Texture")
ENGINE_DEFINE_TYPE(Texture2D, "Texture2D")

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
  // The pointer is never deleted, so no destructor runs at exit and the returned reference stays
  // valid for objects torn down late.
  static const auto* white = new std::shared_ptr<Texture2D>([] {
    auto texture = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    texture->SetPixels(std::vector<Color>(16, Color::white));
    texture->Apply();
    texture->set_name("WhiteTexture");
    return texture;
  }());
  return *white;
}

namespace {

// Maps a coordinate into 0 to size - 1; size must be above zero. With size 4, Repeat sends -1 to 3
// and 4 to 0, while Clamp sends them to 0 and 3. An unknown mode counts as Repeat.
int Wrap(int value, int size, TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Clamp:
      return std::clamp(value, 0, size - 1);
    case TextureWrapMode::Mirror: {
      int period = 2 * size;
      // In C++ the remainder of a negative value is zero or negative, hence the added period and
      // second remainder. With size 4 the period is 8: -1 gives 7, which mirrors to 0, and 4
      // mirrors to 3.
      int m = ((value % period) + period) % period;
      return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce:
      // Reflects once about zero, then holds the edge: with size 4, -3 becomes 2, while -6 folds
      // to 5 and is clamped to 3.
      return std::clamp(value < 0 ? -value - 1 : value, 0, size - 1);
    case TextureWrapMode::Repeat:
    default:
      return ((value % size) + size) % size;
  }
}

// Fills the channels that the format does not carry with 255. Transparent black thus becomes
// opaque black in RGB24 and transparent white in Alpha8.
Color32 Conform(Color32 color, TextureFormat format) {
  if (format == TextureFormat::RGB24) color.a = 255;
  if (format == TextureFormat::Alpha8) color.r = color.g = color.b = 255;
  return color;
}

// stb may deliver one image in many chunks, so this appends to the string passed as context.
void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height), format_(format), mipChain_(mipChain) {
  // Throws before the pixels are allocated, so a huge or negative size never reaches assign.
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
    throw std::invalid_argument("texture size out of range: " + std::to_string(width) + "x" + std::to_string(height));
  }
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Conform(Color32(0, 0, 0, 0), format));
}

int Texture2D::mipmapCount() const {
  if (!mipChain_) return 1;
  int levels = 1;
  // Halves the longer side, rounding down: 256 by 64 has 9 levels, and 5 by 3 has 3 (5, 2, 1).
  for (int size = std::max(width(), height()); size > 1; size /= 2) ++levels;
  return levels;
}

// Wraps each axis on its own, so the result always lies inside pixels_. In a 4 by 4 texture (1, 2)
// is index 9.
size_t Texture2D::IndexOf(int x, int y) const {
  return static_cast<size_t>(Wrap(y, height(), wrapMode())) * static_cast<size_t>(width()) +
         static_cast<size_t>(Wrap(x, width(), wrapMode()));
}

Color Texture2D::GetPixel(int x, int y) const {
  if (!readable_) {
    Debug::LogError("Texture '" + name() + "' is not readable.", this);
    return Color::clear;
  }
  return pixels_[IndexOf(x, y)];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (!readable_) {
    Debug::LogError("Texture '" + name() + "' is not readable.", this);
    return Color::clear;
  }
  // Far outside the texture the sample repeats anyway; the bound keeps the integer conversion defined.
  constexpr float kBound = 1.0e8f;
  // Texel centres lie at half units, hence the 0.5. At width 4, u = 0.5 gives x = 1.5, an even
  // blend of columns 1 and 2; u = 0 gives -0.5, which blends the wrapped column -1 with column 0.
  // A NaN or infinite u samples at x = 0.
  const float x =
      std::isfinite(u) ? std::clamp(u * static_cast<float>(width()) - 0.5f, -kBound, kBound) : 0.0f;
  const float y =
      std::isfinite(v) ? std::clamp(v * static_cast<float>(height()) - 0.5f, -kBound, kBound) : 0.0f;
  // A plain cast would round -0.5 up to 0 and make the fraction negative; floor keeps tx and ty
  // from 0 up to 1.
  const float left = std::floor(x);
  const float bottom = std::floor(y);
  const float tx = x - left;
  const float ty = y - bottom;
  const int x0 = static_cast<int>(left);
  const int y0 = static_cast<int>(bottom);
  const size_t column0 = static_cast<size_t>(Wrap(x0, width(), wrapMode()));
  const size_t column1 = static_cast<size_t>(Wrap(x0 + 1, width(), wrapMode()));
  const size_t row0 = static_cast<size_t>(Wrap(y0, height(), wrapMode())) * static_cast<size_t>(width());
  const size_t row1 = static_cast<size_t>(Wrap(y0 + 1, height(), wrapMode())) * static_cast<size_t>(width());
  const Color32 c00 = pixels_[row0 + column0];
  const Color32 c10 = pixels_[row0 + column1];
  const Color32 c01 = pixels_[row1 + column0];
  const Color32 c11 = pixels_[row1 + column1];
  // The division by 255 is folded into the weights, so mix turns byte channels straight into the
  // range 0 to 1.
  const float w00 = (1.0f - tx) * (1.0f - ty) / 255.0f;
  const float w10 = tx * (1.0f - ty) / 255.0f;
  const float w01 = (1.0f - tx) * ty / 255.0f;
  const float w11 = tx * ty / 255.0f;
  auto mix = [&](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    return static_cast<float>(a) * w00 + static_cast<float>(b) * w10 + static_cast<float>(c) * w01 +
           static_cast<float>(d) * w11;
  };
  return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
          mix(c00.a, c10.a, c01.a, c11.a)};
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (!readable_) {
    Debug::LogError("Texture '" + name() + "' is not readable.", this);
    return;
  }
  // IndexOf would wrap an outside coordinate on to a real pixel, so such writes must leave before
  // it.
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  pixels_[IndexOf(x, y)] = Conform(Color32(color), format_);
}

std::vector<Color> Texture2D::GetPixels() const {
  if (!readable_) {
    Debug::LogError("Texture '" + name() + "' is not readable.", this);
    return {};
  }
  return std::vector<Color>(pixels_.begin(), pixels_.end());
}

std::vector<Color32> Texture2D::GetPixels32() const {
  if (!readable_) {
    Debug::LogError("Texture '" + name() + "' is not readable.", this);
    return {};
  }
  return pixels_;
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
  return SetPixels32(std::vector<Color32>(colors.begin(), colors.end()));
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  // The transform below writes one pixel for each colour given, so a longer list would run past
  // the end of pixels_.
  if (!readable_ || colors.size() != pixels_.size()) {
    Debug::LogError("Texture '" + name() + "': SetPixels needs a readable texture and " +
                        std::to_string(pixels_.size()) + " colours.",
                    this);
    return false;
  }
  std::transform(colors.begin(), colors.end(), pixels_.begin(), [this](Color32 c) { return Conform(c, format_); });
  return true;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
  ++applyCount_;
  // The flag only goes one way here: a later call with false does not make the texture readable
  // again, and the pixels stay in memory.
  if (makeNoLongerReadable) readable_ = false;
}

bool Texture2D::LoadImage(std::string_view bytes) {
  // The new pixels are built in locals and stored only at the end, so a failed decode leaves no
  // half-changed texture.
  std::optional<DecodedImage> image = DecodeImage(bytes);
  if (!image) return false;
  const int width = image->width;
  const int height = image->height;
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  // Image files give rows top down; the texture keeps them bottom up.
  for (int y = 0; y < height; ++y) {
    // With height 3, y = 0 reads file row 2 and y = 2 reads file row 0. The offset is in bytes,
    // four to a pixel.
    const uint8_t* source = image->rgba.data() + static_cast<size_t>(height - 1 - y) * row;
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = source + static_cast<size_t>(x) * 4;
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          Color32(p[0], p[1], p[2], p[3]);
    }
  }
  // Size and pixels_ have to change together, because IndexOf computes from the size and pixels_
  // is read without a bounds check.
  set_size(width, height);
  format_ = image->alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  pixels_ = std::move(pixels);
  readable_ = true;
  return true;
}

std::string Texture2D::EncodeToPNG() const {
  // The stride counts bytes, not pixels: four one-byte channels, with no padding between rows.
  const int stride = width() * 4;
  // Hand stb the rows top down, as image files store them.
  std::vector<Color32> top_down(pixels_.size());
  for (int y = 0; y < height(); ++y) {
    std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * width(), width(),
                top_down.begin() + static_cast<ptrdiff_t>(height() - 1 - y) * width());
  }
  std::string out;
  stbi_write_png_to_func(AppendBytes, &out, width(), height(), 4, top_down.data(), stride);
  return out;
}

std::string Texture2D::EncodeToJPG(int quality) const {
  // JPG has no alpha, so only three bytes are kept for each pixel; alpha is dropped, not blended.
  std::vector<uint8_t> rgb(pixels_.size() * 3);
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) {
      const Color32& p = pixels_[static_cast<size_t>(height() - 1 - y) * static_cast<size_t>(width()) +
                                 static_cast<size_t>(x)];
      uint8_t* q = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)) * 3];
      q[0] = p.r;
      q[1] = p.g;
      q[2] = p.b;
    }
  }
  std::string out;
  // A quality of 0 becomes 1, and 500 becomes 100.
  stbi_write_jpg_to_func(AppendBytes, &out, width(), height(), 3, rgb.data(), std::clamp(quality, 1, 100));
  return out;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
  const RenderTexture* from = RenderTexture::active();
  if (!from) {
    Debug::LogError("ReadPixels needs an active render texture", this);
    return;
  }
  if (!readable_) {
    Debug::LogError("Texture '" + name() + "' is not readable.", this);
    return;
  }
  // The casts cut fractions toward zero: x = 1.9 starts at column 1, and a width of 2.5 copies two
  // columns.
  const int left = static_cast<int>(source.x);
  const int bottom = static_cast<int>(source.y);
  const int columns = static_cast<int>(source.width);
  const int rows = static_cast<int>(source.height);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int fromX = left + column;
      const int fromY = bottom + row;
      const int toX = destX + column;
      const int toY = destY + row;
      // Testing pixel by pixel lets a rectangle that hangs over an edge still copy the part that
      // fits.
      if (fromX < 0 || fromY < 0 || fromX >= from->width() || fromY >= from->height()) continue;
      if (toX < 0 || toY < 0 || toX >= width() || toY >= height()) continue;
      pixels_[IndexOf(toX, toY)] = Conform(from->GetPixel(fromX, fromY), format_);
    }
  }
}

}  // namespace engine
