/*
 * Lets scripts swap and read a sky box's material through a component handle. Both calls resolve
 * the handle with RequireCom before touching the material, and a static initializer enters them in
 * the class registry.
 */
#include "luabridge/skybox_to_lua.h"

#include "luabind/class_registry.h"

namespace BrumelFramework {

void SkyboxToLua::SetMaterial(int32_t comHandle, engine::Material* mat) {
  RequireCom(comHandle, "SkyboxToLua", "SetMaterial").material = engine::SharedOf(mat);
}

engine::Material* SkyboxToLua::GetMaterial(int32_t comHandle) {
  // The sky box's smart pointer keeps its hold on the material; the caller gets only the raw
  // pointer.
  return RequireCom(comHandle, "SkyboxToLua", "GetMaterial").material.get();
}

void SkyboxToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.SkyboxToLua")
      .Function("SetMaterial", &SkyboxToLua::SetMaterial)
      .Function("GetMaterial", &SkyboxToLua::GetMaterial);
}

namespace {

const bool kRegistered = [] {
  SkyboxToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
