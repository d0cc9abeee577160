#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 layers as a bit mask, and the names of the layers. Layers 0, 1, 2, 4 and 5 carry the
// engine's built-in names; the host setting "layers" (an object from layer number to name, such as
// {"13": "ColliderScene"}) names or renames the others.
struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}  // NOLINT(google-explicit-constructor): masks are ints.
  constexpr operator int() const { return value; }

  // The number of a named layer, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // The name of a layer, empty when it has none or the number is outside 0..31.
  static std::string LayerToName(int layer);
  // The mask of the named layers; names of no layer add no bit.
  static int GetMask(std::span<const std::string> names);
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
