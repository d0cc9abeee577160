#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The game's fixed layer numbers and conversions between layer names, numbers and masks, through the
// engine's layer names (the host setting "layers.N").
class Layers {
 public:
  static constexpr int32_t QualityScene = 8;
  static constexpr int32_t QualityRole = 9;
  static constexpr int32_t ColliderScene = 13;
  static constexpr int32_t ColliderRole = 14;

  // The mask of the named layers among these numbers; a layer without a name adds no bit.
  static int32_t GetMask(const std::vector<int32_t>& layers);
  // The mask of these layer names; unknown names add no bit.
  static int32_t GetMask(const std::vector<std::string>& layerNames);
  // The layer's name, empty when it has none.
  static std::string LayerToName(int32_t layer);
  // The layer of the name, -1 when none has it.
  static int32_t NameToLayer(const std::string& layerName);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
