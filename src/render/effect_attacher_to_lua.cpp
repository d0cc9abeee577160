/*
 * Lets scripts work on an effect attacher through its component handle, turning integer switches
 * into bools and a nil key into the empty key before forwarding the call. The static initialiser
 * at the end registers the functions with the Lua class registry under the names that scripts use.
 */
#include "render/effect_attacher_to_lua.h"

#include "engine/core/console.h"
#include "luabind/class_registry.h"
#include "luabridge/to_lua_accelerator.h"

namespace Vesk {

namespace {

using BrumelFramework::ToLuaAccelerator;
using Facade = EffectAttacherToLua;

}  // namespace

void Facade::CombineData(int32_t comHandle, const std::optional<std::string>& key, int32_t sourceHandle,
                         int32_t filterSource, int32_t transfer) {
  // The target is looked up first, so a call with two dead handles returns silently; the error is
  // logged only when the target is live.
  EffectAttacher* attacher = GetCom(comHandle);
  if (!attacher) return;
  EffectAttacher* source = GetCom(sourceHandle);
  if (!source) {
    engine::Debug::LogError("EffectAttacherToLua::CombineData error!data source is null!com handle=" +
                            std::to_string(sourceHandle));
    return;
  }
  attacher->CombineData(key.value_or(""), *source, ToLuaAccelerator::intToBool(filterSource),
                        ToLuaAccelerator::intToBool(transfer));
}

void Facade::CleanData(int32_t comHandle, const std::optional<std::string>& key) {
  // Nil becomes the empty key, for which the attacher removes every slot.
  if (EffectAttacher* attacher = GetCom(comHandle)) attacher->CleanData(key.value_or(""));
}

void Facade::SetAllVisible(int32_t comHandle, int32_t visible) {
  if (EffectAttacher* attacher = GetCom(comHandle))
    attacher->SetAllVisible(ToLuaAccelerator::intToBool(visible));
}

void Facade::SetVisible(int32_t comHandle, const std::string& key, int32_t visible) {
  if (EffectAttacher* attacher = GetCom(comHandle))
    attacher->SetVisible(key, ToLuaAccelerator::intToBool(visible));
}

namespace {

// Registration is the side effect of initialising this constant; nothing here reads its value.
const bool kRegistered = [] {
  luabind::ClassRegistry::Instance()
      .StaticClass("Vesk.EffectAttacherToLua")
      .Function("CombineData", &Facade::CombineData)
      .Function("CleanData", &Facade::CleanData)
      .Function("SetAllVisible", &Facade::SetAllVisible)
      .Function("SetVisible", &Facade::SetVisible);
  return true;
}();

}  // namespace

}  // namespace Vesk
