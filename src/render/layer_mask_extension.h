#pragma once

#include <cstdint>
#include <vector>

namespace Vitrel {

// Layer-mask helpers over the engine's layer names.
class LayerMaskExtension {
 public:
  // Whether the mask holds the layer (its number taken mod 32).
  static bool Contains(int32_t mask, int32_t layer);
  // The engine's mask of the names of these layers, in order; a layer without a name adds no bit.
  static int32_t GetMask(const std::vector<int32_t>& layers);
};

}  // namespace Vitrel
