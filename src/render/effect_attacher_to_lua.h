#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "luabridge/component_to_lua.h"
#include "render/effect_attacher.h"

namespace Vesk {

// Lua's access to an effect attacher by component handle; switches cross as integers, and a nil key
// stands for every slot. Each operation does nothing for a handle that names no attacher.
class EffectAttacherToLua : public BrumelFramework::ComponentToLua<EffectAttacher> {
 public:
  // A source handle that names no attacher does nothing but log an error.
  static void CombineData(int32_t comHandle, const std::optional<std::string>& key, int32_t sourceHandle,
                          int32_t filterSource, int32_t transfer);
  static void CleanData(int32_t comHandle, const std::optional<std::string>& key);
  static void SetAllVisible(int32_t comHandle, int32_t visible);
  static void SetVisible(int32_t comHandle, const std::string& key, int32_t visible);
};

}  // namespace Vesk
