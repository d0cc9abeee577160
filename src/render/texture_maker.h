#pragma once

#include <memory>

#include "engine/assets/texture2d.h"
#include "engine/core/math/color.h"

namespace Halcyra {

// Small procedural textures for tool overlays: 32-bit ARGB without mipmaps, clamped, uploaded. Every
// size is in pixels; pixel (x, y) counts from the bottom-left corner. A size below 1 throws
// std::invalid_argument.
class TextureMaker {
 public:
  // 1 × 1 of the colour, point filtered.
  static std::shared_ptr<engine::Texture2D> Monochromatic(engine::Color color);
  // 1 × 1 of (g, g, g, 1), point filtered.
  static std::shared_ptr<engine::Texture2D> Gray(float g);
  // size × size of one colour, bilinear like all below.
  static std::shared_ptr<engine::Texture2D> Monochromatic(int size, engine::Color color);
  // size × size of (g, g, g, 1).
  static std::shared_ptr<engine::Texture2D> Gray(int size, float g);
  // A disc of radius size ÷ 2 (integer division) around (size ÷ 2, size ÷ 2).
  static std::shared_ptr<engine::Texture2D> Dot(int size, engine::Color fg, engine::Color bg);
  // The quarter of the texture beyond the middle row and column (h = size ÷ 2) in the named corner.
  static std::shared_ptr<engine::Texture2D> CornerTopLeft(int size, engine::Color fg, engine::Color bg);
  static std::shared_ptr<engine::Texture2D> CornerTopRight(int size, engine::Color fg, engine::Color bg);
  static std::shared_ptr<engine::Texture2D> CornerBottomLeft(int size, engine::Color fg, engine::Color bg);
  static std::shared_ptr<engine::Texture2D> CornerBottomRight(int size, engine::Color fg, engine::Color bg);
  // Both diagonals: |x − y| ≤ thickness or |x + y − size| ≤ thickness.
  static std::shared_ptr<engine::Texture2D> Cross(int size, int thickness, engine::Color fg,
                                                  engine::Color bg);
};

}  // namespace Halcyra
