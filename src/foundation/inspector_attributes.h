#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/type_registry.h"

namespace Halcyra {

// Markers on stored fields that only an editor reads, to show them in a friendlier form.

// A display label and the display order of an enumeration's values (empty: declaration order).
struct EnumLabelAttribute {
  explicit EnumLabelAttribute(std::string label, std::vector<int32_t> enumOrder = {})
      : Label(std::move(label)), EnumOrder(std::move(enumOrder)) {}

  std::string Label;
  std::vector<int32_t> EnumOrder;
};

// A 32-bit integer field that holds a layer index.
struct LayerAttribute {};

// A 32-bit integer field that holds a layer mask.
struct LayerMaskAttribute : engine::PropertyAttribute {};

// A text field that holds a tag name.
struct TagAttribute {};

}  // namespace Halcyra
