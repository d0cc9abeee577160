/*
 * Maps layer numbers to names and back, and builds bit masks from names. The reverse lookup and
 * the masks both go through LayerToName, so they follow names set in the host configuration as
 * well as the built-in ones.
 */
#include "engine/core/layer_mask.h"

#include <string>

#include "base/host_config.h"

namespace engine {

namespace {

constexpr int kLayerCount = 32;

const char* BuiltInName(int layer) {
  switch (layer) {
    case 0: return "Default";
    case 1: return "TransparentFX";
    case 2: return "Ignore Raycast";
    case 4: return "Water";
    case 5: return "UI";
    default: return "";
  }
}

int MaskOf(std::string_view name) {
  int layer = LayerMask::NameToLayer(name);
  // Layer 4 gives 1 << 4 = 16; the unsigned 1 lets layer 31 reach the top bit.
  return layer < 0 ? 0 : static_cast<int>(1u << layer);
}

}  // namespace

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return "";
  return base::HostConfig::Current().GetString("layers." + std::to_string(layer), BuiltInName(layer));
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers report an empty name, so an empty query could otherwise match one of them.
  if (name.empty()) return -1;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (LayerToName(layer) == name) return layer;
  }
  return -1;
}

int LayerMask::GetMask(std::span<const std::string> names) {
  int mask = 0;
  for (const std::string& name : names) mask |= MaskOf(name);
  return mask;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) mask |= MaskOf(name);
  return mask;
}

}  // namespace engine
