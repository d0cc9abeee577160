#pragma once

#include <string>

#include "engine/core/type_registry.h"

namespace Halcyra {

// A registered class's name without its namespace: "Halcyra.GameObjectPool" gives "GameObjectPool".
inline std::string BareClassName(const engine::TypeInfo& type) {
  const std::string& dotted = type.name();
  size_t dot = dotted.rfind('.');
  return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}

}  // namespace Halcyra
