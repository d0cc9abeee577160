/*
 * Tests one bit of a layer mask, and builds masks by way of layer names.
 */
#include "render/layer_mask_extension.h"

#include <string>

#include "engine/core/layer_mask.h"

namespace Vitrel {

bool LayerMaskExtension::Contains(int32_t mask, int32_t layer) {
  // Layer 33 tests bit 1, since 33 & 31 is 1. Unsigned operands keep the shift defined for layer
  // 31 and for negative numbers.
  return (static_cast<uint32_t>(mask) & (1u << (static_cast<uint32_t>(layer) & 31u))) != 0;
}

int32_t LayerMaskExtension::GetMask(const std::vector<int32_t>& layers) {
  std::vector<std::string> names;
  names.reserve(layers.size());
  for (int32_t layer : layers) names.push_back(engine::LayerMask::LayerToName(layer));
  return engine::LayerMask::GetMask(names);
}

}  // namespace Vitrel
