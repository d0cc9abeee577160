/*
 * A small rectangle value type that stores a corner and a size and derives its edges, center and
 * corners from them on demand. Contains and Overlaps work on those edges, so changing x or y moves
 * the whole rectangle.
 */
#pragma once

#include "engine/core/math/vector2.h"

namespace engine {

// An axis-aligned 2D rectangle from its minimum corner (x, y) and its size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_value, float y_value, float width_value, float height_value)
      : x(x_value), y(y_value), width(width_value), height(height_value) {}
  // The second argument is a size, not a corner: position (1, 1) with size (3, 3) reaches (4, 4).
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect MinMaxRect(float x_min, float y_min, float x_max, float y_max) {
    // Corners passed in swapped order aren't sorted and give a negative size.
    return {x_min, y_min, x_max - x_min, y_max - y_min};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  // Minimum edges are inside, maximum edges are not. A rect of negative size contains nothing.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  constexpr bool Overlaps(const Rect& other) const {
    // Strict comparisons, so rectangles spanning 0..2 and 2..4 merely touch and don't overlap.
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
  }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
  // Exact comparison, so rectangles computed in different ways may differ by rounding.
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace engine
