#pragma once

#include <initializer_list>

namespace engine {

// A size or stretch request that a layout call adds to what its style asks for.
struct GUILayoutOption {
  enum class Type { Width, Height, ExpandWidth, ExpandHeight };
  Type type = Type::Width;
  float value = 0;
};

using GUILayoutOptions = std::initializer_list<GUILayoutOption>;

}  // namespace engine
