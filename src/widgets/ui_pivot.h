#pragma once

#include <cstdint>

#include "engine/core/math/vector2.h"

namespace widgets {

// Pivots as scripts and content number them, row by row from the top left. A widget keeps any other
// number as given and lays itself out as top-left.
enum class Pivot : int32_t {
  TopLeft = 1,
  Top = 2,
  TopRight = 3,
  Left = 4,
  Center = 5,
  Right = 6,
  BottomLeft = 7,
  Bottom = 8,
  BottomRight = 9,
};

// Where the pivot lies in its rectangle: (0, 0) the lower left, (1, 1) the upper right.
inline engine::Vector2 PivotOffset(int32_t pivot) {
  if (pivot < 1 || pivot > 9) return {0.0f, 1.0f};
  const int32_t column = (pivot - 1) % 3;
  const int32_t row = (pivot - 1) / 3;
  return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

}  // namespace widgets
