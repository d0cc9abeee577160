#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vitrel {

// Shader property names to the engine's property ids, asked of the engine once per name.
class ShaderPropertyIds {
 public:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  using Lookup = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

  static int Get(std::string_view name);
  // Every name asked for so far with its id; entries are never removed.
  static const Lookup& lookup();
};

}  // namespace Vitrel
