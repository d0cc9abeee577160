/*
 * Draws simple shapes into new square textures. Every public function ends in one painting helper,
 * to which it gives a size, a filter, two colours and a test that says whether a pixel is
 * foreground. The shapes differ only in that test.
 */
#include "render/texture_maker.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Halcyra {

namespace {

template <class InForeground>
std::shared_ptr<engine::Texture2D> Paint(int size, engine::FilterMode filter, engine::Color fg,
                                         engine::Color bg, InForeground inForeground) {
  // Checked before anything is allocated. The shape functions compute size / 2 earlier, which is
  // harmless for zero or negative sizes.
  if (size < 1)
    throw std::invalid_argument("TextureMaker: texture size must be at least 1, got " + std::to_string(size));
  auto texture = std::make_shared<engine::Texture2D>(size, size, engine::TextureFormat::ARGB32, false);
  texture->set_filterMode(filter);
  texture->set_wrapMode(engine::TextureWrapMode::Clamp);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) texture->SetPixel(x, y, inForeground(x, y) ? fg : bg);
  }
  // Uploads once, after all pixels are set; SetPixel alone changes only the CPU copy.
  texture->Apply();
  return texture;
}

}  // namespace

std::shared_ptr<engine::Texture2D> TextureMaker::Monochromatic(engine::Color color) {
  return Paint(1, engine::FilterMode::Point, color, color, [](int, int) { return true; });
}

std::shared_ptr<engine::Texture2D> TextureMaker::Gray(float g) {
  return Monochromatic(engine::Color(g, g, g, 1.0f));
}

std::shared_ptr<engine::Texture2D> TextureMaker::Monochromatic(int size, engine::Color color) {
  return Paint(size, engine::FilterMode::Bilinear, color, color, [](int, int) { return true; });
}

std::shared_ptr<engine::Texture2D> TextureMaker::Gray(int size, float g) {
  return Monochromatic(size, engine::Color(g, g, g, 1.0f));
}

std::shared_ptr<engine::Texture2D> TextureMaker::Dot(int size, engine::Color fg, engine::Color bg) {
  const int h = size / 2;
  // The comparison is strict, so pixels exactly h away stay background. For size 8, h is 4: (4, 1)
  // gives 9 < 16 and is painted, (4, 0) gives 16 and is not. Size 1 gives h = 0 and no foreground.
  return Paint(size, engine::FilterMode::Bilinear, fg, bg,
               [h](int x, int y) { return (x - h) * (x - h) + (y - h) * (y - h) < h * h; });
}

std::shared_ptr<engine::Texture2D> TextureMaker::CornerTopLeft(int size, engine::Color fg, engine::Color bg) {
  const int h = size / 2;
  // Row h and column h belong to no corner, so for even sizes the four areas differ. For size 8
  // this one covers x 0 to 3 and y 5 to 7, 12 pixels.
  return Paint(size, engine::FilterMode::Bilinear, fg, bg, [h](int x, int y) { return y > h && x < h; });
}

std::shared_ptr<engine::Texture2D> TextureMaker::CornerTopRight(int size, engine::Color fg,
                                                                engine::Color bg) {
  const int h = size / 2;
  // For size 8 this covers 5 to 7 on both axes, 9 pixels.
  return Paint(size, engine::FilterMode::Bilinear, fg, bg, [h](int x, int y) { return y > h && x > h; });
}

std::shared_ptr<engine::Texture2D> TextureMaker::CornerBottomLeft(int size, engine::Color fg,
                                                                  engine::Color bg) {
  const int h = size / 2;
  // For size 8 this covers 0 to 3 on both axes, 16 pixels.
  return Paint(size, engine::FilterMode::Bilinear, fg, bg, [h](int x, int y) { return y < h && x < h; });
}

std::shared_ptr<engine::Texture2D> TextureMaker::CornerBottomRight(int size, engine::Color fg,
                                                                   engine::Color bg) {
  const int h = size / 2;
  return Paint(size, engine::FilterMode::Bilinear, fg, bg, [h](int x, int y) { return y < h && x > h; });
}

std::shared_ptr<engine::Texture2D> TextureMaker::Cross(int size, int thickness, engine::Color fg,
                                                       engine::Color bg) {
  return Paint(size, engine::FilterMode::Bilinear, fg, bg, [size, thickness](int x, int y) {
    // For size 4 and thickness 1 the second test accepts sums 3 to 5, so (0, 3) and (3, 0) are
    // painted. A negative thickness paints nothing in the foreground colour.
    return std::abs(x - y) <= thickness || std::abs(x + y - size) <= thickness;
  });
}

}  // namespace Halcyra
