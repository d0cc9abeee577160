#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math/vector3.h"
#include "luabridge/component_to_lua.h"
#include "ui/ui_emotion_label.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts drive emotion labels by component handle. Every operation fails the call when the handle
// names no emotion label.
class UIEmotionLabelToLua : public ComponentToLua<UIEmotionLabel> {
 public:
  // Registers the object of the handle (none when the handle names no object, which the pool reports)
  // for the mark; gives the number of registrations held.
  static int32_t AddELabelChild(int32_t comHandle, const std::string& childmark, int32_t objHandle);
  static void ShowEmotionLabel(int32_t comHandle);
  static engine::Vector3 GetLastPos(int32_t comHandle);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
